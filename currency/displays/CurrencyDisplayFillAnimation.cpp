/*
 * Plays a number count on a copy of the display's amount, so the amount held by the display is
 * left as it is while the text runs. OnShow subscribes to the display's change event; each event
 * ends the running count, takes a fresh copy and lets TryCount build a tween that writes into the
 * copy and sends its text through ShowCopy. The copy, the sequence and the weak display pointer
 * are the shared state. OnHide has to finish the count while the display pointer is still set,
 * because ShowCopy draws through it.
 */
#include "currency/displays/CurrencyDisplayFillAnimation.h"

#include <cstdint>

#include "currency/displays/CurrencyDisplay.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace Vesk::CurrencySystem::View
{

namespace
{
using AmountHandler = void (CurrencyDisplayFillAnimation::*)(const CurrencyDisplayFillAnimation::AmountPtr&,
                                                             const CurrencyDisplayFillAnimation::AmountPtr&);
CurrencyDisplay::AmountChangeEvent::Callback AmountChangeHandler(CurrencyDisplayFillAnimation* animation)
{
    return CurrencyDisplay::AmountChangeEvent::Callback::Bind(
        animation, static_cast<AmountHandler>(&CurrencyDisplayFillAnimation::HandleCurrencyAmountChanged));
}
} // namespace

// A change during a count starts from `previous`, not from the number on screen: with 100 to 200
// running at 150, a change to 300 counts on from 200. A null `current` just stops the count.
void CurrencyDisplayFillAnimation::HandleCurrencyAmountChanged(const AmountPtr& previous, const AmountPtr& current)
{
    // Not completed, so the old end value does not flash up before the new count begins.
    KillCount(false);
    _currencyAmount = current ? current->Copy() : nullptr;
    if (!_currencyAmount)
        return;
    // The cast inside TryCount picks the number type. When neither fits, `_animated` stays as it
    // was, so a first-show count is still due.
    if (!TryCount<int32_t>(previous) && !TryCount<double>(previous))
        return;
    _animated = true;
}

void CurrencyDisplayFillAnimation::AnimateFromZero()
{
    if (const Engine::Ptr<CurrencyDisplay> display = _currencyDisplay.lock())
        HandleCurrencyAmountChanged(nullptr, display->CurrentAmount());
}

bool CurrencyDisplayFillAnimation::IsAnimating() const { return _currentSequence && _currentSequence->IsActive(); }

void CurrencyDisplayFillAnimation::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::View::AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_Duration", m_Duration);
    context.Read(fields, "_Delay", m_Delay);
    context.Read(fields, "_Ease", m_Ease);
    context.Read(fields, "_AnimateOnFirstShow", m_AnimateOnFirstShow);
}

void CurrencyDisplayFillAnimation::OnShow()
{
    Vesk::View::AViewBehaviour::OnShow();
    const Engine::Ptr<CurrencyDisplay> display = GetComponent<CurrencyDisplay>();
    if (!Engine::IsAlive(display))
        return;
    _currencyDisplay = display;
    display->OnCurrencyAmountChange().AddListener(AmountChangeHandler(this));
    // An amount change or an earlier hide sets `_animated`, which keeps later shows from counting
    // up from zero again.
    if (m_AnimateOnFirstShow && !_animated)
        AnimateFromZero();
}

void CurrencyDisplayFillAnimation::OnHide()
{
    Vesk::View::AViewBehaviour::OnHide();
    if (const Engine::Ptr<CurrencyDisplay> display = _currencyDisplay.lock())
        display->OnCurrencyAmountChange().RemoveListener(AmountChangeHandler(this));
    // Completing drives the setter to the end value, so this must come before `_currencyDisplay`
    // is reset, or the final number would not reach the label.
    KillCount(true);
    _animated = true;
    _currencyDisplay.reset();
}

// Returns false, with nothing changed, when the copy does not hold a T. For 100 to 250 it saves
// 250 as the end, puts 100 into the copy, shows that at once (also during a delay) and tweens back
// up to 250.
template <class T> bool CurrencyDisplayFillAnimation::TryCount(const AmountPtr& previous)
{
    auto copy = std::dynamic_pointer_cast<ICurrencyAmount<T>>(_currencyAmount);
    if (!copy)
        return false;
    // Read before the copy is overwritten with the start value below.
    const T endValue = copy->Value();
    // An amount of another number type (or none) counts from zero.
    copy->SetValue(
        previous && dynamic_cast<const ICurrencyAmount<T>*>(previous.get()) != nullptr ? previous->GetValue<T>() : T{});
    ShowCopy();

    Engine::Weak<CurrencyDisplayFillAnimation> weakSelf = SharedAs<CurrencyDisplayFillAnimation>();
    // Weak, so a tween left from an earlier amount finds its copy gone and writes nothing.
    Engine::Weak<ICurrencyAmount<T>> weakCopy = copy;
    auto getter = [weakCopy]() -> T {
        const auto held = weakCopy.lock();
        return held ? held->Value() : T{};
    };
    auto setter = [weakSelf, weakCopy](T value) {
        const auto self = weakSelf.lock();
        const auto held = weakCopy.lock();
        if (!self || !held)
            return;
        held->SetValue(value);
        self->ShowCopy();
    };
    auto sequence = Engine::Tweens::NewSequence();
    if (m_Delay != 0.0f)
        sequence->SetDelay(m_Delay);
    sequence->Append(Engine::Tweens::To<T>(getter, setter, endValue, m_Duration));
    sequence->SetEase(m_Ease);
    sequence->SetUpdate(true);
    // The sequence stores this callback, so a strong pointer to itself would keep it alive for
    // good. The comparison clears the member only while it still holds this sequence, not a newer
    // one.
    sequence->OnComplete([weakSelf, sequence = std::weak_ptr<Engine::Sequence>(sequence)] {
        const auto self = weakSelf.lock();
        if (self && self->_currentSequence == sequence.lock())
            self->_currentSequence.reset();
    });
    _currentSequence = sequence;
    return true;
}

void CurrencyDisplayFillAnimation::ShowCopy()
{
    if (const Engine::Ptr<CurrencyDisplay> display = _currencyDisplay.lock(); Engine::IsAlive(display))
        display->SetValueText(display->FormatValue(_currencyAmount));
}

void CurrencyDisplayFillAnimation::KillCount(bool complete)
{
    // Reset first: completing runs the completion callback, which must not see a half-dropped sequence.
    Engine::Ptr<Engine::Sequence> sequence = std::move(_currentSequence);
    _currentSequence.reset();
    if (sequence)
        sequence->Kill(complete);
}

} // namespace Vesk::CurrencySystem::View
