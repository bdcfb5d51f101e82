#pragma once

#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::StateControls::StateChange
{
class MultiStatePresetBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Vesk::SocialPlugins::PlayGames
{

/// The Play Games sign-in button: shown disabled once created (it has no sign-in of its own to offer).
class PlayGamesSignInButton : public Engine::MonoBehaviour
{
public:
    enum class StatePresets
    {
        LoggedOut = 0,
        LoggingIn = 1,
        LoggedIn = 2,
        Disabled = 3,
    };

    /// Set before the component wakes.
    void SetStatePresetBehaviour(Engine::Ptr<StateControls::StateChange::MultiStatePresetBehaviour> behaviour)
    {
        m_StatePresetBehaviour = std::move(behaviour);
    }
    void SetButton(Engine::Ptr<Engine::Button> button) { m_Button = std::move(button); }

protected:
    void Awake() override;

private:
    Engine::Ptr<StateControls::StateChange::MultiStatePresetBehaviour> m_StatePresetBehaviour;
    Engine::Ptr<Engine::Button> m_Button;
    bool _initialized = false;
};

} // namespace Vesk::SocialPlugins::PlayGames
