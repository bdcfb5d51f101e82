#pragma once

#include <cstdint>

#include "platform/signals/Signal.h"
#include "presentation/infobubbles/AInfoBubbleController.h"
#include "purchasing/skip_tickets/SkipitsBubbleDefinition.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::CurrencySystem::View
{
class CurrencyDisplay;
} // namespace Vesk::CurrencySystem::View

namespace Vesk::Skipits
{

/// The bubble offering a video or a ticket; when it hides it reports the button pressed, or Nothing.
class SkipitsBubbleController final : public InfoBubbles::AInfoBubbleController<SkipitsBubbleDefinition>
{
public:
    /// The player's answer.
    enum class Result : int32_t
    {
        Nothing = 0,
        Video = 1,
        Skip = 2,
    };

    /// The two buttons and the display of the ticket price; each may be missing. Bound at creation.
    Engine::Weak<Engine::Button> m_VideoButton;
    Engine::Weak<Engine::Button> m_SkipCurrencyButton;
    Engine::Weak<CurrencySystem::View::CurrencyDisplay> m_SkipCurrencyDisplay;

    /// Raised with the answer when the bubble hides.
    Engine::Signal<Result>& OnSelectedType() { return _onSelectedType; }

    /// The base reset, then the answer's listeners are removed and the answer is Nothing again.
    void SetDefaultState() override;

protected:
    /// Shows the ticket price.
    void SetDefinition(const Engine::Ptr<SkipitsBubbleDefinition>& definition) override;
    /// Binds the buttons and follows its own visibility.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVisibilityChanged(bool visible);
    void OnVideoClicked() { _currentResult = Result::Video; }
    void OnSkipClicked() { _currentResult = Result::Skip; }

    Engine::Signal<Result> _onSelectedType;
    Result _currentResult = Result::Nothing;
    Engine::Weak<Engine::Button> _boundVideo;
    Engine::Weak<Engine::Button> _boundSkip;
};

} // namespace Vesk::Skipits
