#pragma once

#include "currency/displays/CurrencyDisplay.h"
#include "currency/model/ICurrencyAmount.h"
#include "presentation/infobubbles/AInfoBubbleController.h"
#include "presentation/infobubbles/RuntimeInfoBubbleDefinition.h"

namespace Cogfront
{

/// The bubble a currency definition for a currency amount shows.
using CurrencyInfoBubbleDefinition =
    Vesk::InfoBubbles::RuntimeInfoBubbleDefinition<Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>>>;

/// An info bubble showing a currency amount.
class CurrencyInfoBubbleController : public Vesk::InfoBubbles::AInfoBubbleController<CurrencyInfoBubbleDefinition>
{
public:
    /// Shows the amount; set where the bubble is built.
    Engine::Ptr<Vesk::CurrencySystem::View::CurrencyDisplay> m_CurrencyDisplay;

protected:
    /// The base, then the definition's amount in the currency display.
    void SetDefinition(const Engine::Ptr<CurrencyInfoBubbleDefinition>& definition) override;
};

} // namespace Cogfront
