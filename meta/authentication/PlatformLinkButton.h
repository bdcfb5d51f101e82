#pragma once

#include "backend/common/GSResponse.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::GameServices::Authentication
{
class AuthenticationManager;
} // namespace Vesk::GameServices::Authentication

namespace Vesk::GameServices::Authentication::View
{

/// Links the anonymous backend account to the platform account on a press (nothing while linked) and tells every
/// attempt's response; its toggle shows whether the account is linked.
class PlatformLinkButton : public Vesk::View::AViewBehaviour
{
public:
    enum class LinkPlatformType
    {
        None = 0,
        Android = 1,
        IOS = 2,
        CrazyGames = 3,
    };

    PlatformLinkButton();
    ~PlatformLinkButton() override;

    /// "_IsLinkedToggle" (optional).
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_IsLinkedToggle;
    /// "_Button" (optional).
    Engine::Ptr<Engine::Button> m_Button;
    /// "_MultiStateBehaviour" (optional): put into the state of the platform.
    Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_MultiStateBehaviour;

    /// Raised after every link attempt, once the linked state is refreshed.
    Engine::Signal<Common::GSResponse>& OnLinkResult() { return _onLinkResult; }
    /// The toggle is on exactly while the cached authentication service reports a linked account.
    void UpdateAccountLinked();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnClick();
    static Engine::Task<> LinkRoutine(Engine::Ptr<PlatformLinkButton> self);

    Engine::Signal<Common::GSResponse> _onLinkResult;
    Engine::Weak<AuthenticationManager> _authManager;
    Engine::Signal<>::Callback _onClick;
    Engine::Signal<>::Callback _onLinked;
};

} // namespace Vesk::GameServices::Authentication::View
