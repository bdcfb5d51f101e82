#pragma once

#include "platform/object/Object.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "presentation/notificationicons/INotificationHolder.h"

namespace Vesk::NotificationIcons
{

class GlobalNotificationHolder;

/// A red-dot holder of a scene object: attached to its parent asset from creation to destruction.
class DynamicNotificationHolder : public Engine::MonoBehaviour,
                                  public INotificationHolder,
                                  public Engine::IAssetFieldReader
{
public:
    /// Reads "_GlobalParentHolder", a reference to the parent asset.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The parent asset (may be none).
    const Engine::Ptr<GlobalNotificationHolder>& GlobalParentHolder() const { return m_GlobalParentHolder; }
    /// Sets the parent asset; once awake, it moves from the old parent to the new one.
    void SetGlobalParentHolder(Engine::Ptr<GlobalNotificationHolder> parent);

    Engine::Signal<>& StateUpdatedSignal() override { return _stateUpdatedSignal; }
    int TotalNotificationsCount() const override { return _ownNotificationCount; }
    int OwnNotificationsCount() const override { return _ownNotificationCount; }
    /// Stamps the time on a rise, stores the count and always dispatches; the unseen count stays as it was set.
    void SetOwnNotificationsCount(int value) override;
    float OwnEnabledTimestamp() const override { return _ownEnabledTimestamp; }
    void SetOwnEnabledTimestamp(float timestamp) { _ownEnabledTimestamp = timestamp; }
    int OwnUnseenCount() const override { return _ownUnseenCount; }
    /// Stores the unseen count without a signal.
    void SetOwnUnseenCount(int value) override;
    int TotalUnseenCount() const override { return _ownUnseenCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ParentCountsChanged() const;

    Engine::Ptr<GlobalNotificationHolder> m_GlobalParentHolder;
    Engine::Signal<> _stateUpdatedSignal;
    int _ownNotificationCount = 0;
    float _ownEnabledTimestamp = 0.0f;
    int _ownUnseenCount = 0;
    void Attach();
    void Detach();

    bool _attached = false;
    bool _awake = false;
};

} // namespace Vesk::NotificationIcons
