#pragma once

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Delegate.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Cogfront
{

/// The menu's play button: starts the current mission of the current world.
class PlayCurrentLevelButton : public Engine::MonoBehaviour
{
public:
    /// "_PlayButton"; set before the component wakes.
    void SetPlayButton(Engine::Ptr<Engine::Button> button) { m_PlayButton = std::move(button); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();

    Engine::Ptr<Engine::Button> m_PlayButton;
    Engine::Delegate<void()> _clicked;
};

/// The level's back-to-menu button: gives the running mission up and closes it behind the loading overlay, with no
/// reward.
class BackToMenuButton : public Engine::MonoBehaviour
{
public:
    /// "_Button"; set before the component wakes.
    void SetButton(Engine::Ptr<Engine::Button> button) { m_Button = std::move(button); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();

    Engine::Ptr<Engine::Button> m_Button;
    Engine::Delegate<void()> _clicked;
};

} // namespace Cogfront
