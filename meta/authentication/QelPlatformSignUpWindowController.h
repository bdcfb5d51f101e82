#pragma once

#include <string>

#include "backend/authentication/PlatformSignUpWindowController.h"
#include "backend/common/GSResponse.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Vesk::GameServices::Authentication::View
{
class PlatformLinkButton;
} // namespace Vesk::GameServices::Authentication::View

namespace Cogfront::Entities::Authentication::View
{

/// The game's platform sign-up window: a successful link closes it, a failed one shows its reason.
class QelPlatformSignUpWindowController : public Vesk::GameServices::Authentication::PlatformSignUpWindowController
{
public:
    QelPlatformSignUpWindowController();
    ~QelPlatformSignUpWindowController() override;

    /// "_PlatformLinkButton".
    Engine::Ptr<Vesk::GameServices::Authentication::View::PlatformLinkButton> m_PlatformLinkButton;
    /// "_ErrorLog" (optional).
    Engine::Ptr<Engine::Text> m_ErrorLog;

protected:
    /// Follows the link button's results while open (the button is bound when the window is built).
    void PrepareToOpenWindow(const Engine::Any& context) override;
    void OnWindowClosed() override;
    void OnDestroy() override;
    /// Shows `error` in the error text (an empty one clears it).
    void ShowError(const std::string& error) override;

private:
    void OnLinkResult(Vesk::GameServices::Common::GSResponse response);

    Engine::Signal<Vesk::GameServices::Common::GSResponse>::Callback _onLinkResult;
};

} // namespace Cogfront::Entities::Authentication::View
