/*
 * Writes the time left until the next refill step into a label, once a second, from a coroutine.
 * Showing the view or changing its currency leads to Check, which starts the coroutine if _tick is
 * empty; each round Tick asks the currency's pocket for the end of the running step. The loop ends
 * when the view is hidden or when there is no label, pocket or running step.
 */
#include "currency/regeneration/CurrencyRegenTimeDisplay.h"

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "currency/model/ICurrencyManager.h"
#include "currency/regeneration/CurrencyDefinitionRegenInt.h"
#include "currency/regeneration/CurrencyPocketRegenInt.h"

namespace Vesk::CurrencySystem
{

std::string CurrencyRegenTimeDisplay::FormatRemaining(Engine::TimeSpan remaining)
{
    if (remaining < Engine::TimeSpans::Zero)
        return {};
    // Parts of a second are cut off, not rounded. 3907 seconds give 1 hour, 65 % 60 = 5 minutes
    // and 7 seconds: "1:05:07".
    const int64_t totalSeconds = remaining.count() / Engine::TimeSpans::TICKS_PER_SECOND;
    const int64_t hours = totalSeconds / 3600;
    const int64_t minutes = totalSeconds / 60 % 60;
    const int64_t seconds = totalSeconds % 60;
    if (hours > 0)
        return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void CurrencyRegenTimeDisplay::SetTargetCurrency(Engine::Ptr<ABaseCurrencyDefinition> currency)
{
    _targetCurrency = std::move(currency);
    if (IsVisible())
    {
        // Check leaves a running coroutine alone, so without this stop the new currency would
        // appear only at the next tick.
        StopTick();
        Check();
    }
}

void CurrencyRegenTimeDisplay::OnShow()
{
    View::AViewBehaviour::OnShow();
    Check();
}

void CurrencyRegenTimeDisplay::OnHide()
{
    StopTick();
    // Stopping the coroutine leaves its last text in the label, so it is emptied here.
    SetLabel({});
    View::AViewBehaviour::OnHide();
}

void CurrencyRegenTimeDisplay::Check()
{
    if (std::dynamic_pointer_cast<CurrencyDefinitionRegenInt>(_targetCurrency) == nullptr)
    {
        StopTick();
        SetLabel({});
        return;
    }
    if (_tick == nullptr)
        _tick = StartCoroutine(TickEverySecond(SharedAs<CurrencyRegenTimeDisplay>()));
}

void CurrencyRegenTimeDisplay::StopTick()
{
    if (_tick != nullptr)
        StopCoroutine(_tick);
    _tick.reset();
}

bool CurrencyRegenTimeDisplay::Tick()
{
    Engine::Ptr<ICurrencyManager> manager;
    if (!Engine::IsAlive(_timeToNextRegenTick) || _targetCurrency == nullptr ||
        !Core::GlobalManager::AGame::TryGetService(manager) || manager == nullptr)
        return false;
    const auto pocket = std::dynamic_pointer_cast<CurrencyPocketRegenInt>(manager->GetCurrencyPocket(_targetCurrency));
    const std::optional<Engine::DateTime> next = pocket ? pocket->NextRegenTime() : std::nullopt;
    if (!next)
        return false;
    SetLabel(FormatRemaining(*next - CurrencyPocketRegenInt::GetCurrentDateTime()));
    return true;
}

Engine::IEnumerator CurrencyRegenTimeDisplay::TickEverySecond(Engine::Weak<CurrencyRegenTimeDisplay> self)
{
    while (true)
    {
        {
            // The strong reference lives only in this inner block. Held across the yield, it would
            // keep the display alive for as long as the coroutine waits.
            const auto display = self.lock();
            if (!Engine::IsAlive(display))
                co_return;
            if (!display->Tick())
            {
                display->SetLabel({});
                display->_tick.reset();
                co_return;
            }
        }
        co_yield Engine::WaitForSeconds(1.0f);
    }
}

void CurrencyRegenTimeDisplay::SetLabel(const std::string& text)
{
    if (Engine::IsAlive(_timeToNextRegenTick))
        _timeToNextRegenTick->SetText(text);
}

} // namespace Vesk::CurrencySystem
