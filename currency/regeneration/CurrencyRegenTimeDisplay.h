#pragma once

#include <string>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "platform/scene/Coroutine.h"
#include "platform/time/TimeSpan.h"
#include "platform/ui/RichTextLabel.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::CurrencySystem::View
{
class ACurrencyController;
}

namespace Vesk::CurrencySystem
{

/// The countdown to the next refill step of the currency its controller shows, refreshed every second while shown.
class CurrencyRegenTimeDisplay : public Vesk::View::AViewBehaviour
{
public:
    ~CurrencyRegenTimeDisplay() override;

    /// The controller whose currency is counted down, or none; a change of its currency while shown checks again.
    Engine::Ptr<View::ACurrencyController> TargetCurrencyController() const;
    /// Follows another controller (checked at once while shown).
    void SetTargetCurrencyController(const Engine::Ptr<View::ACurrencyController>& controller);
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
    void OnCurrencyDefinitionChange(View::ACurrencyController* controller);
    void Listen();
    void StopListening();
    // The controller's currency, or none.
    Engine::Ptr<ABaseCurrencyDefinition> TargetCurrency() const;
    void StopTick();
    // False once the tick has nothing to show (the label is then empty).
    bool Tick();
    static Engine::IEnumerator TickEverySecond(Engine::Weak<CurrencyRegenTimeDisplay> self);
    void SetLabel(const std::string& text);

    Engine::Weak<View::ACurrencyController> _targetCurrencyController;
    // The controller listened to while shown.
    Engine::Weak<View::ACurrencyController> _listenedController;
    Engine::Ptr<Engine::RichTextLabel> _timeToNextRegenTick;
    Engine::Ptr<Engine::Coroutine> _tick;
};

} // namespace Vesk::CurrencySystem
