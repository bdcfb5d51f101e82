#pragma once

#include "backend/common/GSResponse.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "view/windows/BaseWindowController.h"

namespace Vesk::GameServices::Authentication::View
{
class PlatformLinkButton;
} // namespace Vesk::GameServices::Authentication::View

namespace Cogfront::Entities::Authentication::View
{

/// The window inviting the player to link the platform account: a successful link closes it, a failed one keeps
/// it open.
class PlatformLinkPromptWindowController : public Vesk::View::BaseWindowController
{
public:
    PlatformLinkPromptWindowController();
    ~PlatformLinkPromptWindowController() override;

    /// "_PlatformLinkButton".
    Engine::Ptr<Vesk::GameServices::Authentication::View::PlatformLinkButton> m_PlatformLinkButton;

protected:
    /// Follows the link button's results while open (the button is bound when the window is built).
    void PrepareToOpenWindow(const Engine::Any& context) override;
    void OnWindowClosed() override;
    void OnDestroy() override;

private:
    void OnLinkResult(Vesk::GameServices::Common::GSResponse response);

    Engine::Signal<Vesk::GameServices::Common::GSResponse>::Callback _onLinkResult;
};

} // namespace Cogfront::Entities::Authentication::View
