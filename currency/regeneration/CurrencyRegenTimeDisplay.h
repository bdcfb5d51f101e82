#pragma once

#include <string>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "platform/scene/Coroutine.h"
#include "platform/time/TimeSpan.h"
#include "platform/ui/RichTextLabel.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::CurrencySystem
{

/// The countdown to a regenerating currency's next refill step, refreshed every second while shown.
class CurrencyRegenTimeDisplay : public View::AViewBehaviour
{
public:
    /// The currency counted down (the one its controller shows); a change while shown checks again.
    const Engine::Ptr<ABaseCurrencyDefinition>& TargetCurrency() const { return _targetCurrency; }
    void SetTargetCurrency(Engine::Ptr<ABaseCurrencyDefinition> currency);
    /// The label written into.
    const Engine::Ptr<Engine::RichTextLabel>& TimeToNextRegenTick() const { return _timeToNextRegenTick; }
    void SetTimeToNextRegenTick(Engine::Ptr<Engine::RichTextLabel> label) { _timeToNextRegenTick = std::move(label); }

    /// "MM:SS", or "H:MM:SS" from one hour on (hours kept, not dropped); empty for a negative time.
    static std::string FormatRemaining(Engine::TimeSpan remaining);

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void Check();
    void StopTick();
    // False once the tick has nothing to show (the label is then empty).
    bool Tick();
    static Engine::IEnumerator TickEverySecond(Engine::Weak<CurrencyRegenTimeDisplay> self);
    void SetLabel(const std::string& text);

    Engine::Ptr<ABaseCurrencyDefinition> _targetCurrency;
    Engine::Ptr<Engine::RichTextLabel> _timeToNextRegenTick;
    Engine::Ptr<Engine::Coroutine> _tick;
};

} // namespace Vesk::CurrencySystem
