#include "presentation/notificationicons/GlobalNotificationHolder.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Time.h"
#include "presentation/notificationicons/DynamicNotificationHolder.h"

namespace Vesk::NotificationIcons
{

GlobalNotificationHolder::~GlobalNotificationHolder()
{
    for (auto* child : _validChildren)
    {
        std::erase(child->_parents, this);
        if (_initialized)
            child->_stateUpdatedSignal.RemoveListener(_onChildUpdated);
    }
}

void GlobalNotificationHolder::SetGlobalChildHolders(std::vector<Engine::Ptr<GlobalNotificationHolder>> children)
{
    m_GlobalChildHolders = std::move(children);
}

void GlobalNotificationHolder::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReferenceList(fields, "_GlobalChildHolders", m_GlobalChildHolders,
                              Engine::AssetLoadContext::EmptyEntries::Drop);
}

int GlobalNotificationHolder::TotalNotificationsCount() const
{
    Recount();
    return _totalNotifications;
}

int GlobalNotificationHolder::TotalUnseenCount() const
{
    Recount();
    return _totalUnseen;
}

void GlobalNotificationHolder::SetOwnNotificationsCount(int value)
{
    const int oldCount = _ownNotificationsCount;
    _ownNotificationsCount = value;
    InvalidateTotals();
    if (value == 0)
        _ownUnseenCount = 0;
    // The unseen notifications are a part of all of them.
    if (_ownUnseenCount > value)
        _ownUnseenCount = std::max(value, 0);
    if (value <= oldCount)
    {
        Dispatch();
        return;
    }
    SetOwnUnseenCount(value);
    _ownEnabledTimestamp = Engine::Time::realtimeSinceStartup();
}

void GlobalNotificationHolder::SetOwnUnseenCount(int value)
{
    if (value == _ownUnseenCount || (value > _ownUnseenCount && _isObserved))
        return;
    _ownUnseenCount = value;
    InvalidateTotals();
    Dispatch();
}

void GlobalNotificationHolder::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    for (auto* child : ValidChildren())
        child->_stateUpdatedSignal.AddListener(_onChildUpdated);
}

void GlobalNotificationHolder::AddDynamicHolder(const Engine::Ptr<DynamicNotificationHolder>& holder)
{
    if (holder == nullptr)
        return;
    _dynamicChildHolders.push_back(holder);
    holder->StateUpdatedSignal().AddListener(_onChildUpdated);
    InvalidateTotals();
}

void GlobalNotificationHolder::RemoveDynamicHolder(const Engine::Ptr<DynamicNotificationHolder>& holder)
{
    if (holder == nullptr)
        return;
    std::erase_if(_dynamicChildHolders, [&](const auto& weak) {
        const auto held = weak.lock();
        return held == nullptr || held == holder;
    });
    holder->StateUpdatedSignal().RemoveListener(_onChildUpdated);
    InvalidateTotals();
}

void GlobalNotificationHolder::InvalidateTotals() const
{
    // A stale holder has stale ancestors already, so the walk stops there.
    if (_totalsStale && _childrenChecked)
        return;
    _totalsStale = true;
    for (const auto* parent : _parents)
        parent->InvalidateTotals();
}

void GlobalNotificationHolder::OnChildUpdated()
{
    InvalidateTotals();
    Dispatch();
}

void GlobalNotificationHolder::Dispatch() { _stateUpdatedSignal.Dispatch(); }

const std::vector<GlobalNotificationHolder*>& GlobalNotificationHolder::ValidChildren() const
{
    if (_childrenChecked)
        return _validChildren;
    _childrenChecked = true;
    for (const auto& child : m_GlobalChildHolders)
    {
        if (child == nullptr)
            continue;
        std::vector<const GlobalNotificationHolder*> path;
        if (child.get() == this || child->Reaches(this, path))
        {
            ENGINE_LOG_ERROR("[GlobalNotificationHolder] '" + Name() + "' lists '" + child->Name() +
                             "', which holds '" + Name() + "' again - that child is left out");
            continue;
        }
        _validChildren.push_back(child.get());
        child->_parents.push_back(this);
    }
    return _validChildren;
}

bool GlobalNotificationHolder::Reaches(const GlobalNotificationHolder* target,
                                       std::vector<const GlobalNotificationHolder*>& path) const
{
    if (std::ranges::find(path, this) != path.end())
        return false;
    path.push_back(this);
    for (const auto& child : m_GlobalChildHolders)
    {
        if (child != nullptr && (child.get() == target || child->Reaches(target, path)))
            return true;
    }
    return false;
}

void GlobalNotificationHolder::Recount() const
{
    const auto& children = ValidChildren();
    if (!_totalsStale)
        return;
    int notifications = _ownNotificationsCount;
    int unseen = _ownUnseenCount;
    for (const auto* child : children)
    {
        notifications += child->TotalNotificationsCount();
        unseen += child->TotalUnseenCount();
    }
    for (const auto& weak : _dynamicChildHolders)
    {
        if (const auto holder = weak.lock())
        {
            notifications += holder->OwnNotificationsCount();
            unseen += holder->OwnUnseenCount();
        }
    }
    _totalNotifications = notifications;
    _totalUnseen = unseen;
    _totalsStale = false;
}

} // namespace Vesk::NotificationIcons
