#pragma once

#include "platform/object/Object.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Cogfront::Tabs
{

/// One tab of a screen that keeps its tabs as values: the tab's value, its button, its selected toggle and its red
/// dot's holder.
template <class T> struct TabData
{
    T m_Tab{};
    Engine::Weak<Engine::Button> m_Button;
    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_Toggle;
    Engine::Ptr<Vesk::NotificationIcons::GlobalNotificationHolder> m_NotificationHolder;

    /// The holder's own dot is on or it counts any notification; false without a holder.
    bool HasActiveNotification() const
    {
        return m_NotificationHolder != nullptr &&
               (m_NotificationHolder->OwnNotificationEnabled() || m_NotificationHolder->TotalNotificationsCount() > 0);
    }

    /// Switches the toggle (with its transition); nothing without one.
    void SetActive(bool state) const
    {
        if (const auto toggle = m_Toggle.lock(); Engine::IsAlive(toggle))
            toggle->SetState(state);
    }
};

} // namespace Cogfront::Tabs
