/*
 * Keeps a scene object's notification counts and registers it with a parent asset between Awake
 * and OnDestroy. Count changes first mark the parent's cached totals stale and then signal, so a
 * listener that reads the parent gets fresh numbers.
 */
#include "presentation/notificationicons/DynamicNotificationHolder.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Time.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"

namespace Vesk::NotificationIcons
{

void DynamicNotificationHolder::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_GlobalParentHolder", m_GlobalParentHolder);
}

void DynamicNotificationHolder::SetOwnNotificationsCount(int value)
{
    // Going from 2 to 3 stamps the time; 3 to 3 or 3 to 1 keeps the old stamp, yet still signals.
    if (value > _ownNotificationCount)
        _ownEnabledTimestamp = Engine::Time::realtimeSinceStartup();
    _ownNotificationCount = value;
    ParentCountsChanged();
    _stateUpdatedSignal.Dispatch();
}

void DynamicNotificationHolder::SetOwnUnseenCount(int value)
{
    _ownUnseenCount = value;
    // No signal, but the parent's totals must not keep the old count.
    ParentCountsChanged();
}

void DynamicNotificationHolder::SetGlobalParentHolder(Engine::Ptr<GlobalNotificationHolder> parent)
{
    // Detach works on the stored parent, so it must run before the pointer is replaced.
    Detach();
    m_GlobalParentHolder = std::move(parent);
    if (_awake)
        Attach();
}

void DynamicNotificationHolder::Awake()
{
    _awake = true;
    Attach();
}

void DynamicNotificationHolder::OnDestroy()
{
    Detach();
    // From here on a new parent is only stored, not attached to.
    _awake = false;
}

void DynamicNotificationHolder::Attach()
{
    if (m_GlobalParentHolder == nullptr || _attached)
        return;
    m_GlobalParentHolder->AddDynamicHolder(SharedAs<DynamicNotificationHolder>());
    _attached = true;
}

void DynamicNotificationHolder::Detach()
{
    if (!_attached)
        return;
    _attached = false;
    m_GlobalParentHolder->RemoveDynamicHolder(SharedAs<DynamicNotificationHolder>());
}

void DynamicNotificationHolder::ParentCountsChanged() const
{
    if (_attached && m_GlobalParentHolder != nullptr)
        m_GlobalParentHolder->InvalidateTotals();
}

} // namespace Vesk::NotificationIcons
