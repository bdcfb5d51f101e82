#pragma once

#include <optional>

#include "meta/share/ShareGameResult.h"
#include "platform/signals/Signal.h"
#include "view/windows/WindowController.h"

namespace Engine
{
class Button;
class Image;
} // namespace Engine

namespace Vesk::Rewards::Display
{
class ABaseRewardDefinitionDisplay;
} // namespace Vesk::Rewards::Display

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

class ShareGameManager;

/// The share window: its share button shares the game (a shared or unknown result closes the window, a cancelled one
/// keeps it open for another try); once closed it grants the reward a result earned, or reports that the player
/// ignored the share.
class ShareGameWindowController : public Vesk::View::WindowController<>
{
public:
    /// The result of this opening's last share; none while no share reported.
    const std::optional<ShareGameResult>& Result() const { return _result; }

    void SetShareButton(Engine::Ptr<Engine::Button> button) { m_ShareButton = std::move(button); }
    void SetQRCodeImage(Engine::Ptr<Engine::Image> image) { m_QRCodeImage = std::move(image); }
    void SetToggleRewardAvailable(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_ToggleRewardAvailable = std::move(toggle);
    }
    void SetRewardDisplay(Engine::Ptr<Vesk::Rewards::Display::ABaseRewardDefinitionDisplay> display)
    {
        m_RewardDisplay = std::move(display);
    }
    void SetCloseButton(Engine::Ptr<Engine::Button> button) { m_CloseButton = std::move(button); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnWindowClosed() override;

private:
    void OnShareClicked();
    void OnCloseClicked();
    void OnShareResult(ShareGameResult result);

    Engine::Ptr<Engine::Button> m_ShareButton;
    Engine::Ptr<Engine::Image> m_QRCodeImage;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_ToggleRewardAvailable;
    Engine::Ptr<Vesk::Rewards::Display::ABaseRewardDefinitionDisplay> m_RewardDisplay;
    Engine::Ptr<Engine::Button> m_CloseButton;
    Engine::Weak<ShareGameManager> _shareGameManager;
    std::optional<ShareGameResult> _result;
    Engine::Signal<>::Callback _onShareClicked;
    Engine::Signal<>::Callback _onCloseClicked;
};

} // namespace Cogfront
