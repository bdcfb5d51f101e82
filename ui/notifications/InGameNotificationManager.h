#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/events/IEventAggregator.h"
#include "core/services/IService.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "progression/sequences/ISequencer.h"
#include "ui/notifications/AInGameNotification.h"
#include "ui/notifications/AInGameNotificationController.h"
#include "ui/notifications/IInGameNotificationManager.h"
#include "ui/notifications/NotificationEvents.h"
#include "view/views/ParentViewBehaviour.h"

namespace Vesk::UI::InGameNotifications
{

class IngameNotificationStacker;

/// The column of notification pop-ups: queues notifications first in first out, shows at most
/// `MaxActiveNotifications` at once, keeps them stacked without gaps and reuses finished pop-ups, the last finished
/// first. `Initialize` must have given it a sequencer before the first notification is shown.
class InGameNotificationManager : public View::ParentViewBehaviour,
                                  public IInGameNotificationManager,
                                  public Core::IService
{
public:
    ~InGameNotificationManager() override;

    /// Stores the sequencer that plays the stacker and the pop-up animations.
    void Initialize(Engine::Ptr<SequenceActions::ISequencer> sequencer);

    /// Handles the notification events of `aggregator` (nothing for null).
    virtual void RegisterListeners(Core::Events::IEventAggregator* aggregator);
    /// Stops handling them (nothing for null).
    virtual void UnRegisterListeners(Core::Events::IEventAggregator* aggregator);

    /// Queues a notification; null and kinds it cannot fill are ignored.
    void ShowNotification(const Engine::Ptr<IInGameNotification>& notification) override;
    /// Queues a notification and shows it when there is room.
    void ShowNotification(const Engine::Ptr<AInGameNotification>& notification);

    /// Starts the stacker unless it already runs.
    void RunStacker();

    /// The controllers on screen, top first.
    const std::vector<Engine::Ptr<AInGameNotificationController>>& ActiveNotifications() const
    {
        return _activeNotifications;
    }
    /// Notifications waiting for room, oldest first.
    const std::deque<Engine::Ptr<AInGameNotification>>& WaitingList() const { return _waitingList; }

    /// Register as the service IInGameNotificationManager.
    bool RegInGlobalManager = false;
    /// The pop-up template: its root holds an AInGameNotificationController.
    Engine::Ptr<Engine::Prefab> NotificationTemplate;
    /// Where pop-ups are created.
    Engine::Ptr<Engine::RectTransform> ParentTransform;
    int MaxActiveNotifications = 3;
    float Spacing = 10.0f;
    /// Units a pop-up rises per stacker step.
    float Speed = 6.0f;
    /// Passed to every pop-up's animation.
    std::string DefaultSound;

protected:
    void Awake() override;
    void OnDestroy() override;

    void HandleCustomNotificationEvent(CustomNotificationEvent& evt);

private:
    friend class IngameNotificationStacker;

    // Shows the oldest waiting notification when there is room.
    void ProcessWaitingList();
    Engine::Ptr<AInGameNotificationController> TakeController();
    void OnNotificationComplete(AInGameNotificationController* controller);
    // One step of the stacker's walk down the column.
    void StackStep();

    std::vector<Engine::Ptr<AInGameNotificationController>> _activeNotifications;
    std::vector<Engine::Ptr<AInGameNotificationController>> _inactiveNotifications;
    std::deque<Engine::Ptr<AInGameNotification>> _waitingList;
    Engine::Ptr<IngameNotificationStacker> _stacker;
    Engine::Ptr<SequenceActions::ISequencer> _sequencer;
    bool _registered = false;
};

} // namespace Vesk::UI::InGameNotifications
