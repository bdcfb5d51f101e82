#pragma once

#include <string>

#include "currency/displays/CurrencyDisplay.h"

namespace Vesk::Timer
{
class SimpleTimerView;
}

namespace Vesk::CurrencySystem
{

/// A currency display that shows a regenerating currency with its cap, "3/10" (both with prefix and suffix, and as
/// "VALUE" and "TOTAL_VALUE" of the localized text), and points its timer view at the currency's refill timer. Any
/// other currency shows as on a plain display.
class CurrencyDisplayRegen : public View::CurrencyDisplay
{
public:
    /// For a regenerating currency shows the amount and the cap in force (`text` is not used); else the plain
    /// display's text.
    void SetValueText(const std::string& text) override;

    /// The view of the refill timer, or none.
    Engine::Ptr<Timer::SimpleTimerView> TimerView() const;
    void SetTimerView(const Engine::Ptr<Timer::SimpleTimerView>& timerView) { m_TimerView = timerView; }

protected:
    Engine::Weak<Timer::SimpleTimerView> m_TimerView;
};

} // namespace Vesk::CurrencySystem
