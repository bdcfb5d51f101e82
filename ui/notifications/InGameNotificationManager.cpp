/*
 * Takes notifications from a queue to the screen: each gets a reused or newly instantiated pop-up
 * when there is room, is placed under the last one, filled and animated. The pop-up's completion
 * signal moves it from the active list to the reuse list, which makes room for the next waiting
 * notification. Showing a pop-up also starts the stacker unless it is running, and the stacker
 * calls `StackStep` repeatedly to close the gaps that finished pop-ups leave.
 */
#include "ui/notifications/InGameNotificationManager.h"

#include <algorithm>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "ui/notifications/InGameNotificationView.h"
#include "ui/notifications/IngameNotificationStacker.h"

namespace Vesk::UI::InGameNotifications
{

namespace
{
using Core::Events::EventHandler;
using Core::GlobalManager::AGame;
} // namespace

InGameNotificationManager::~InGameNotificationManager() = default;

void InGameNotificationManager::Awake()
{
    View::ParentViewBehaviour::Awake();
    if (RegInGlobalManager)
    {
        AGame::RegisterService<IInGameNotificationManager>(SharedAs<IInGameNotificationManager>());
        _registered = true;
    }
}

void InGameNotificationManager::OnDestroy()
{
    // Tests what `Awake` did rather than `RegInGlobalManager`, a public field that may have
    // changed since then.
    if (_registered)
    {
        AGame::UnregisterService<IInGameNotificationManager>(SharedAs<IInGameNotificationManager>());
        _registered = false;
    }
    View::ParentViewBehaviour::OnDestroy();
    _sequencer.reset();
}

void InGameNotificationManager::Initialize(Engine::Ptr<SequenceActions::ISequencer> sequencer)
{
    _sequencer = std::move(sequencer);
}

void InGameNotificationManager::RegisterListeners(Core::Events::IEventAggregator* aggregator)
{
    if (aggregator == nullptr)
        return;
    aggregator->Register<CustomNotificationEvent>(
        EventHandler<CustomNotificationEvent>::BindWeak(SharedAs<InGameNotificationManager>(),
                                                        &InGameNotificationManager::HandleCustomNotificationEvent),
        Core::Events::HandlerPriority::Normal, false);
}

void InGameNotificationManager::UnRegisterListeners(Core::Events::IEventAggregator* aggregator)
{
    if (aggregator == nullptr)
        return;
    // The callback is bound to the same object and method as in `RegisterListeners`, so that it
    // matches the one registered there.
    aggregator->Unregister<CustomNotificationEvent>(EventHandler<CustomNotificationEvent>::BindWeak(
        SharedAs<InGameNotificationManager>(), &InGameNotificationManager::HandleCustomNotificationEvent));
}

void InGameNotificationManager::HandleCustomNotificationEvent(CustomNotificationEvent& evt)
{
    // The title alone decides the kind: "Level up" with "You reached level 2" becomes a titled
    // notification, an empty title with "Saved" an info-only one. The explicit pointer type picks
    // the `AInGameNotification` overload; without it the call would be ambiguous between the two
    // overloads.
    if (evt.TitleText.empty())
        ShowNotification(
            Engine::Ptr<AInGameNotification>(Engine::MakeObject<InGameInfoNotification>(evt.InfoText, evt.Icon)));
    else
        ShowNotification(Engine::Ptr<AInGameNotification>(
            Engine::MakeObject<InGameNotification>(evt.TitleText, evt.InfoText, evt.TitleColor, evt.Icon)));
}

void InGameNotificationManager::ShowNotification(const Engine::Ptr<IInGameNotification>& notification)
{
    // The cast gives null for null and for foreign kinds, which the other overload then drops.
    ShowNotification(std::dynamic_pointer_cast<AInGameNotification>(notification));
}

void InGameNotificationManager::ShowNotification(const Engine::Ptr<AInGameNotification>& notification)
{
    if (notification == nullptr)
        return;
    _waitingList.push_back(notification);
    ProcessWaitingList();
}

Engine::Ptr<AInGameNotificationController> InGameNotificationManager::TakeController()
{
    while (!_inactiveNotifications.empty())
    {
        auto controller = std::move(_inactiveNotifications.back());
        _inactiveNotifications.pop_back();
        // A pop-up destroyed while it waited for reuse is replaced by a new one.
        if (Engine::IsAlive(controller.get()))
            return controller;
    }
    const auto popUp = Engine::Instantiate(NotificationTemplate, ParentTransform);
    if (!Engine::IsAlive(popUp.get()))
        return nullptr;
    auto controller = popUp->GetComponent<AInGameNotificationController>();
    if (!Engine::IsAlive(controller.get()))
    {
        // Without a controller the instance could neither play nor report its end, so it is
        // destroyed instead of staying under `ParentTransform`.
        VDEBUG_LOG_ERROR(Core::LogHeader::For<InGameNotificationManager>() + "The notification template '" +
                         popUp->Name() + "' holds no AInGameNotificationController");
        Engine::Destroy(popUp);
        return nullptr;
    }
    return controller;
}

void InGameNotificationManager::ProcessWaitingList()
{
    // One call shows at most one notification, which is enough because each arrival and each
    // completion makes its own call. The signed comparison means that a limit of zero or below
    // shows nothing.
    if (static_cast<int>(_activeNotifications.size()) >= MaxActiveNotifications || _waitingList.empty())
        return;
    const auto notification = _waitingList.front();
    const auto controller = TakeController();
    // Without a pop-up the notification keeps its place in the queue.
    if (controller == nullptr)
        return;
    _waitingList.pop_front();
    // Subscribed before the animation starts, so that even an animation that completes at once is
    // noticed.
    controller->OnComplete.AddListener(Engine::Signal<AInGameNotificationController*>::Callback::BindWeak(
        SharedAs<InGameNotificationManager>(), &InGameNotificationManager::OnNotificationComplete));

    // The first pop-up starts at 0, a later one directly below the current position of the last,
    // even if that one is still rising. With a last pop-up at -110, 100 high, and a spacing of 10,
    // y is -110 - 100 - 10 = -220.
    float y = 0.0f;
    if (!_activeNotifications.empty())
    {
        const auto last = _activeNotifications.back()->GetComponent<Engine::RectTransform>();
        if (last != nullptr)
            y = last->anchoredPosition().y - last->sizeDelta().y - Spacing;
    }
    if (const auto rect = controller->GetComponent<Engine::RectTransform>(); rect != nullptr)
        rect->SetAnchoredPosition({0.0f, y});
    // Must follow the placement, which reads the previous last entry, and precede the animation,
    // because `OnNotificationComplete` ignores controllers that are not in this list.
    _activeNotifications.push_back(controller);

    // Filled before the animation starts, so that a reused pop-up does not begin with its former
    // content.
    if (const auto view = controller->View(); Engine::IsAlive(view.get()))
        notification->Apply(*view);
    if (_sequencer != nullptr)
        controller->StartAnimation(*_sequencer, DefaultSound);
    RunStacker();
}

void InGameNotificationManager::OnNotificationComplete(AInGameNotificationController* controller)
{
    const auto found = std::find_if(_activeNotifications.begin(), _activeNotifications.end(),
                                    [controller](const auto& active) { return active.get() == controller; });
    if (found == _activeNotifications.end())
        return;
    // This copy keeps the controller alive and reachable after its list entry is erased.
    auto released = *found;
    // Each showing subscribes anew, so a listener left here would make a reused pop-up report its
    // end more than once.
    released->OnComplete.RemoveListener(Engine::Signal<AInGameNotificationController*>::Callback::BindWeak(
        SharedAs<InGameNotificationManager>(), &InGameNotificationManager::OnNotificationComplete));
    _activeNotifications.erase(found);
    // Put back before the queue is processed, so that the next notification can take this very
    // pop-up.
    _inactiveNotifications.push_back(std::move(released));
    ProcessWaitingList();
}

void InGameNotificationManager::RunStacker()
{
    if (_stacker != nullptr && _stacker->Active())
        return;
    // A finished stacker is reset and played again rather than replaced.
    if (_stacker != nullptr)
        _stacker->Reset(0.0f, false, false);
    else
        _stacker = Engine::MakeObject<IngameNotificationStacker>(SharedAs<InGameNotificationManager>());
    if (_sequencer != nullptr)
        _sequencer->AddSingleImmediate(_stacker);
}

void InGameNotificationManager::StackStep()
{
    // The top slot is at 0. Each pop-up rises by `Speed` but no further than its slot, and the
    // next slot follows from where this one now stands. With speed 6, height 100 and spacing 10,
    // pop-ups at -110 and -220 go to -104 and -214, and come to rest at 0 and -110.
    float target = 0.0f;
    // A completion inside the walk may change the list.
    const auto column = _activeNotifications;
    for (const auto& controller : column)
    {
        // A skipped entry leaves `target` unchanged, so the next pop-up moves up into its slot.
        if (!Engine::IsAlive(controller.get()))
            continue;
        const auto rect = controller->GetComponent<Engine::RectTransform>();
        if (rect == nullptr)
            continue;
        const Engine::Vector2 position = rect->anchoredPosition();
        rect->SetAnchoredPosition({position.x, std::min(position.y + Speed, target)});
        target = rect->localPosition().y - rect->sizeDelta().y - Spacing;
    }
}

} // namespace Vesk::UI::InGameNotifications
