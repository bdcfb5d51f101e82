#pragma once

#include <string>

#include "platform/ui/Button.h"
#include "view/windows/BaseWindowController.h"

namespace Vesk::GameServices::Authentication
{

/// Invites the player to sign in with the platform account: the login button calls OnLoginButtonClicked (the game
/// fills it) and can be pressed only while an AuthenticationManager is registered.
class PlatformSignUpWindowController : public Vesk::View::BaseWindowController
{
public:
    /// "_LoginButton" (may be missing).
    Engine::Ptr<Engine::Button> m_LoginButton;

    void ClearError() { ShowError(std::string()); }
    /// The login button is interactable exactly while an AuthenticationManager is registered.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// Empty here.
    virtual void ShowError(const std::string& error) { static_cast<void>(error); }
    /// Empty here.
    virtual void OnLoginButtonClicked() {}

private:
    void OnLoginClicked() { OnLoginButtonClicked(); }
};

} // namespace Vesk::GameServices::Authentication
