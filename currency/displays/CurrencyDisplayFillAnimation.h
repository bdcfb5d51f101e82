#pragma once

#include "currency/model/ICurrencyAmount.h"
#include "platform/tween/Ease.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Sequence;
}

namespace Vesk::CurrencySystem::View
{

class CurrencyDisplay;

/// Counts the number of the currency display on its object from the previous amount up (or down) to each new
/// one, in real time. Hidden, it shows the final number at once.
class CurrencyDisplayFillAnimation : public Vesk::View::AViewBehaviour
{
public:
    using AmountPtr = Engine::Ptr<ICurrencyAmount<>>;

    /// Counts from `previous` (from 0 when none) to `current`; other number types than int and double are shown
    /// as they are.
    void HandleCurrencyAmountChanged(const AmountPtr& previous, const AmountPtr& current);
    /// Counts from 0 to the display's amount.
    void AnimateFromZero();

    /// Whether a count is running.
    bool IsAnimating() const;
    float Duration() const { return m_Duration; }
    void SetDuration(float duration) { m_Duration = duration; }
    float Delay() const { return m_Delay; }
    void SetDelay(float delay) { m_Delay = delay; }
    Engine::Ease GetEase() const { return m_Ease; }
    void SetEase(Engine::Ease ease) { m_Ease = ease; }
    bool AnimateOnFirstShow() const { return m_AnimateOnFirstShow; }
    void SetAnimateOnFirstShow(bool animate) { m_AnimateOnFirstShow = animate; }

    /// Reads "_Duration", "_Delay", "_Ease" (the ease's number) and "_AnimateOnFirstShow"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Finds the display, listens to it and counts up once on the first show.
    void OnShow() override;
    /// Stops listening and shows the final number.
    void OnHide() override;

    float m_Duration = 2.0f;
    float m_Delay = 0.0f;
    Engine::Ease m_Ease = Engine::Ease::InOutSine;
    bool m_AnimateOnFirstShow = true;

private:
    template <class T> bool TryCount(const AmountPtr& previous);
    void ShowCopy();
    void KillCount(bool complete);

    Engine::Ptr<Engine::Sequence> _currentSequence;
    AmountPtr _currencyAmount;
    bool _animated = false;
    Engine::Weak<CurrencyDisplay> _currencyDisplay;
};

} // namespace Vesk::CurrencySystem::View
