#pragma once

#include <utility>

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::Utils::WebGL
{

/// The web portal's login button; the portal's login is not part of this game, so it does nothing.
class CrazyGamesLoginButton : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    bool RestartGameOnLogin() const { return m_RestartGameOnLogin; }
    const Engine::Ptr<Engine::Button>& Button() const { return m_Button; }
    void SetButton(Engine::Ptr<Engine::Button> button) { m_Button = std::move(button); }

    /// Reads "_RestartGameOnLogin"; the button is set in code, as every component reference.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool m_RestartGameOnLogin = true;
    Engine::Ptr<Engine::Button> m_Button;
};

/// The web build's copy and paste; empty in this game.
class WebGLCopyPaste
{
};

} // namespace Vesk::Utils::WebGL
