#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "presentation/notificationicons/INotificationHolder.h"

namespace Vesk::NotificationIcons
{

class DynamicNotificationHolder;

/// An authored red-dot holder: its own counts, child holder assets and the scene holders attached at run time.
/// Totals are cached: a change of an own count is added along the path to the root, and a holder with scene holders
/// recounts on its next read. A child that holds this holder again is a cycle, logged and left out when the children
/// are first checked.
class GlobalNotificationHolder final : public Engine::ScriptableObject, public INotificationHolder
{
public:
    GlobalNotificationHolder() = default;
    ~GlobalNotificationHolder() override;

    /// The authored child holders.
    const std::vector<Engine::Ptr<GlobalNotificationHolder>>& GlobalChildHolders() const
    {
        return m_GlobalChildHolders;
    }
    /// Sets the authored children (before the holder is first used).
    void SetGlobalChildHolders(std::vector<Engine::Ptr<GlobalNotificationHolder>> children);

    /// Set by views while the player looks at the holder's area: the unseen count can fall but not rise.
    bool IsObserved() const { return _isObserved; }
    void SetIsObserved(bool observed) { _isObserved = observed; }

    Engine::Signal<>& StateUpdatedSignal() override { return _stateUpdatedSignal; }
    int TotalNotificationsCount() const override
    {
        if (_totalsStale)
            Recount();
        return _totalNotifications;
    }
    int OwnNotificationsCount() const override { return _ownNotificationsCount; }
    /// A rise makes the unseen count follow (unless observed) and stamps the time; a fall dispatches and clamps
    /// the unseen count to the new count.
    void SetOwnNotificationsCount(int value) override;
    float OwnEnabledTimestamp() const override { return _ownEnabledTimestamp; }
    int OwnUnseenCount() const override { return _ownUnseenCount; }
    /// Changes on a difference that is a fall or while not observed, then dispatches.
    void SetOwnUnseenCount(int value) override;
    int TotalUnseenCount() const override
    {
        if (_totalsStale)
            Recount();
        return _totalUnseen;
    }
    /// Own count above 0; writing sets the own count to 1 or 0.
    bool OwnNotificationEnabled() const { return _ownNotificationsCount > 0; }
    void SetOwnNotificationEnabled(bool enabled) { SetOwnNotificationsCount(enabled ? 1 : 0); }
    /// Own unseen count above 0.
    bool OwnUnseenEnabled() const { return _ownUnseenCount > 0; }
    void SetOwnUnseenEnabled(bool enabled) { SetOwnUnseenCount(enabled ? 1 : 0); }

    /// Listens to every child holder, so that a change anywhere travels to the root.
    void Initialize();
    /// Attaches a scene holder.
    void AddDynamicHolder(const Engine::Ptr<DynamicNotificationHolder>& holder);
    /// Detaches a scene holder.
    void RemoveDynamicHolder(const Engine::Ptr<DynamicNotificationHolder>& holder);

    /// Reads "_GlobalChildHolders", references to holder assets (null and dangling entries are left out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Marks the cached totals of this holder and its ancestors stale.
    void InvalidateTotals() const;

private:
    void OnChildUpdated();
    const std::vector<GlobalNotificationHolder*>& ValidChildren() const;
    bool Reaches(const GlobalNotificationHolder* target, std::vector<const GlobalNotificationHolder*>& path) const;
    void Recount() const;
    void AddToTotals(int notifications, int unseen) const;
    // Stores the unseen count unless it is equal or a rise while observed; answers whether it changed.
    bool TakeOwnUnseenCount(int value);
    void Dispatch();

    std::vector<Engine::Ptr<GlobalNotificationHolder>> m_GlobalChildHolders;
    std::vector<Engine::Weak<DynamicNotificationHolder>> _dynamicChildHolders;
    bool _isObserved = false;
    float _ownEnabledTimestamp = 0.0f;
    Engine::Signal<> _stateUpdatedSignal;
    int _ownNotificationsCount = 0;
    int _ownUnseenCount = 0;

    Engine::Signal<>::Callback _onChildUpdated =
        Engine::Signal<>::Callback::Bind(this, &GlobalNotificationHolder::OnChildUpdated);
    bool _initialized = false;
    // The children left after the cycle check, and the holders that list this one (both live the whole run).
    mutable bool _childrenChecked = false;
    mutable std::vector<GlobalNotificationHolder*> _validChildren;
    mutable std::vector<const GlobalNotificationHolder*> _parents;
    mutable bool _totalsStale = true;
    mutable int _totalNotifications = 0;
    mutable int _totalUnseen = 0;
};

} // namespace Vesk::NotificationIcons
