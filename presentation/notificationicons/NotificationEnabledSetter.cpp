/*
 * Turns the enabled states of a set of dispatchers into a notification count of 1 or 0 on one
 * holder. A state signal leads to OnDispatcherChanged, which checks the whole set again and writes
 * to whatever CurrentHolder picks.
 */
#include "presentation/notificationicons/NotificationEnabledSetter.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"
#include "presentation/notificationicons/DynamicNotificationHolder.h"
#include "presentation/notificationicons/EnabledSignalDispatcher.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"

namespace Vesk::NotificationIcons
{

void ANotificationSetter::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_GlobalHolder", m_GlobalHolder);
}

void ANotificationSetter::SetHolders(Engine::Ptr<GlobalNotificationHolder> globalHolder,
                                     Engine::Ptr<DynamicNotificationHolder> dynamicHolder)
{
    m_GlobalHolder = std::move(globalHolder);
    m_DynamicHolder = dynamicHolder;
}

// The asset wins when both holders are set. The scene holder is held weakly and the lock ends on
// return, so use the pointer at once and don't store it.
INotificationHolder* ANotificationSetter::CurrentHolder() const
{
    if (m_GlobalHolder != nullptr)
        return m_GlobalHolder.get();
    const auto dynamic = m_DynamicHolder.lock();
    return Engine::IsAlive(dynamic) ? dynamic.get() : nullptr;
}

NotificationEnabledSetter::~NotificationEnabledSetter() { StopListening(); }

void NotificationEnabledSetter::SetEnableDispatchers(std::vector<Engine::Ptr<EnabledSignalDispatcher>> dispatchers)
{
    // Drops the old listeners and empties the list first, so the new set replaces the old one.
    StopListening();
    for (const auto& dispatcher : dispatchers)
    {
        if (dispatcher == nullptr)
            continue;
        dispatcher->StateChangedSignal().AddListener(_onDispatcherChanged);
        m_EnableDispatchers.push_back(dispatcher);
    }
}

void NotificationEnabledSetter::OnDispatcherChanged(bool /*enabled*/)
{
    auto* holder = CurrentHolder();
    if (holder == nullptr)
        return;
    // The signal's own value is not enough: with two dispatchers on, switching one off must leave
    // the count at 1.
    const bool anyEnabled = std::ranges::any_of(m_EnableDispatchers, [](const auto& weak) {
        const auto dispatcher = weak.lock();
        return Engine::IsAlive(dispatcher) && dispatcher->Enabled();
    });
    holder->SetOwnNotificationsCount(anyEnabled ? 1 : 0);
}

void NotificationEnabledSetter::StopListening()
{
    for (const auto& weak : m_EnableDispatchers)
    {
        if (const auto dispatcher = weak.lock())
            dispatcher->StateChangedSignal().RemoveListener(_onDispatcherChanged);
    }
    m_EnableDispatchers.clear();
}

} // namespace Vesk::NotificationIcons
