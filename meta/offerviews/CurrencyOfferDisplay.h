#pragma once

#include "meta/offerviews/OfferDisplay.h"

namespace Cogfront
{

/// An offer display that also shows the first currency the offer's reward gives, summed.
class CurrencyOfferDisplay : public OfferDisplay<>
{
public:
    Engine::Weak<Vesk::CurrencySystem::View::CurrencyDisplay> m_CurrencyDisplay;

    void RefreshVisual() override;
};

} // namespace Cogfront
