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

void GlobalNotificationHolder::SetOwnNotificationsCount(int value)
{
    const int oldCount = _ownNotificationsCount;
    const int oldUnseen = _ownUnseenCount;
    _ownNotificationsCount = value;
    if (value == 0)
        _ownUnseenCount = 0;
    // The unseen notifications are a part of all of them.
    if (_ownUnseenCount > value)
        _ownUnseenCount = std::max(value, 0);
    // A rise moves the unseen count with it; both go up the path in one walk.
    const bool rise = value > oldCount;
    const bool unseenFollows = rise && TakeOwnUnseenCount(value);
    AddToTotals(value - oldCount, _ownUnseenCount - oldUnseen);
    if (!rise || unseenFollows)
        Dispatch();
    if (rise)
        _ownEnabledTimestamp = Engine::Time::realtimeSinceStartup();
}

void GlobalNotificationHolder::SetOwnUnseenCount(int value)
{
    const int oldUnseen = _ownUnseenCount;
    if (!TakeOwnUnseenCount(value))
        return;
    AddToTotals(0, value - oldUnseen);
    Dispatch();
}

bool GlobalNotificationHolder::TakeOwnUnseenCount(int value)
{
    if (value == _ownUnseenCount || (value > _ownUnseenCount && _isObserved))
        return false;
    _ownUnseenCount = value;
    return true;
}

void GlobalNotificationHolder::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    const auto& children = ValidChildren();
    for (auto* child : children)
        child->_stateUpdatedSignal.AddListener(_onChildUpdated);
    // Holders initialized from the leaves up count their totals here, so the first read walks nothing; a child
    // not counted yet is left to the first read, which checks its children then.
    if (_dynamicChildHolders.empty() &&
        std::ranges::none_of(children, [](const auto* child) { return child->_totalsStale; }))
        Recount();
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

void GlobalNotificationHolder::AddToTotals(int notifications, int unseen) const
{
    // Up the single-parent chain in a loop; a holder listed by several parents passes the change to each.
    const GlobalNotificationHolder* holder = this;
    while (true)
    {
        // Scene holders are read again by a recount (one may have gone), so a holder with any recounts instead.
        if (holder->_totalsStale || !holder->_dynamicChildHolders.empty())
        {
            holder->InvalidateTotals();
            return;
        }
        holder->_totalNotifications += notifications;
        holder->_totalUnseen += unseen;
        if (holder->_parents.size() != 1)
            break;
        holder = holder->_parents.front();
    }
    for (const auto* parent : holder->_parents)
        parent->AddToTotals(notifications, unseen);
}

void GlobalNotificationHolder::OnChildUpdated()
{
    // The child's change is in the totals already; only the scene holders are read again.
    if (!_dynamicChildHolders.empty())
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
        unseen += child->_totalUnseen;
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
