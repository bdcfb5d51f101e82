/*
 * Adds two localized events to those the base notification manager listens for, and turns each
 * event into a notification object that goes to the inherited ShowNotification. Registering and
 * unregistering build their handlers through one helper, so both sides must name the same event
 * and method pairs. The base handlers go in first and come out last.
 */
#include "presentation/notifications/LocalizedInGameNotificationManager.h"

#include "presentation/notifications/LocalizedInGameNotifications.h"

namespace Vesk::UI::InGameNotifications
{

namespace
{

using Core::Events::EventHandler;

// `TEvent` is deduced from the method's parameter, so callers name only the method. Each call
// builds a new handler, which means unregistering relies on handlers matching by manager and
// method, not by identity.
template <class TEvent>
EventHandler<TEvent> Handler(const Engine::Ptr<LocalizedInGameNotificationManager>& manager,
                             void (LocalizedInGameNotificationManager::*method)(TEvent&))
{
    return EventHandler<TEvent>::BindWeak(manager, method);
}

} // namespace

void LocalizedInGameNotificationManager::RegisterListeners(Core::Events::IEventAggregator* aggregator)
{
    // Checked before the base call, so a null aggregator leaves the base registrations untouched
    // as well.
    if (aggregator == nullptr)
        return;
    InGameNotificationManager::RegisterListeners(aggregator);
    const auto self = SharedAs<LocalizedInGameNotificationManager>();
    aggregator->Register<CustomUniversalNotificationEvent>(
        Handler(self, &LocalizedInGameNotificationManager::HandleCustomUniversalNotificationEvent),
        Core::Events::HandlerPriority::Normal, false);
    aggregator->Register<CustomLocalizedNotificationEvent>(
        Handler(self, &LocalizedInGameNotificationManager::HandleCustomLocalizedNotificationEvent),
        Core::Events::HandlerPriority::Normal, false);
}

void LocalizedInGameNotificationManager::UnRegisterListeners(Core::Events::IEventAggregator* aggregator)
{
    if (aggregator == nullptr)
        return;
    const auto self = SharedAs<LocalizedInGameNotificationManager>();
    aggregator->Unregister<CustomUniversalNotificationEvent>(
        Handler(self, &LocalizedInGameNotificationManager::HandleCustomUniversalNotificationEvent));
    aggregator->Unregister<CustomLocalizedNotificationEvent>(
        Handler(self, &LocalizedInGameNotificationManager::HandleCustomLocalizedNotificationEvent));
    InGameNotificationManager::UnRegisterListeners(aggregator);
}

void LocalizedInGameNotificationManager::HandleCustomLocalizedNotificationEvent(CustomLocalizedNotificationEvent& evt)
{
    // The title term alone picks the kind. With only "Notes/Coins" as info term the pop-up shows
    // one info line and `TitleColor` is unused; with "Notes/Reward" as title term as well,
    // "Notes/Coins" becomes the description.
    if (evt.TitleTerm.empty())
        ShowNotification(Engine::Ptr<AInGameNotification>(
            Engine::MakeObject<LocalizedInGameInfoNotification>(evt.InfoTerm, evt.Icon, evt.LocalizeParams)));
    else
        ShowNotification(Engine::Ptr<AInGameNotification>(Engine::MakeObject<LocalizedInGameNotification>(
            evt.TitleTerm, evt.InfoTerm, evt.TitleColor, evt.Icon, std::string(), evt.LocalizeParams)));
}

void LocalizedInGameNotificationManager::HandleCustomUniversalNotificationEvent(CustomUniversalNotificationEvent& evt)
{
    // Only the pointer is handed on here. The term and variables are read when the notification is
    // applied to a pop-up, and a null translation is dealt with there.
    ShowNotification(Engine::Ptr<AInGameNotification>(
        Engine::MakeObject<UniversalInGameInfoNotification>(evt.Translation, evt.Icon)));
}

} // namespace Vesk::UI::InGameNotifications
