#pragma once

#include <string>
#include <vector>

#include "meta/offers/IOffer.h"
#include "purchasing/offers/views/ABaseOfferController.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Vesk::Timer
{
class SimpleTimerView;
} // namespace Vesk::Timer

namespace Cogfront
{

/// Hands its provider's current offer to its display.
class OfferController : public Vesk::UniversalOffers::View::ABaseOfferController<IOfferDefinition>
{
};

/// A text showing one count of a periodic offer, between a prefix and a suffix, with the total when asked.
class OfferCounterPreset final
{
public:
    /// Nothing without a text.
    void SetCount(int32_t count, int32_t total) const;

    const std::string& Prefix() const { return m_Prefix; }
    const std::string& Suffix() const { return m_Suffix; }

    Engine::Weak<Engine::Text> m_Text;
    bool m_ShowTotal = false;
    std::string m_Prefix;
    std::string m_Suffix;
};

/// The controller of a periodic offer: also the period's timer, the uses left in the period and the current
/// variant's counts.
class PeriodicOfferController : public OfferController
{
public:
    void RefreshOffer() override;

    Engine::Weak<Vesk::Timer::SimpleTimerView> m_TimerView;
    Engine::Weak<Engine::Text> m_UsesText;
    std::vector<OfferCounterPreset> m_CurrentOfferCountPresets;
};

} // namespace Cogfront
