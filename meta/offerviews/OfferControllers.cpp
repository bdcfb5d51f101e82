/*
 * Writes the counts of a periodic offer into text views and points a timer view at its period.
 * Views that are unset or destroyed are skipped.
 */
#include "meta/offerviews/OfferControllers.h"

#include "meta/offers/PeriodicOfferSelectorDefinitionProvider.h"
#include "platform/ui/Text.h"
#include "progression/timers/SimpleTimerView.h"

namespace Cogfront
{

// With prefix "x", count 2 and total 3 the text is "x2/3", or "x2" without the total.
void OfferCounterPreset::SetCount(int32_t count, int32_t total) const
{
    const auto text = m_Text.lock();
    if (!Engine::IsAlive(text))
        return;
    if (m_ShowTotal)
        text->SetText(m_Prefix + std::to_string(count) + "/" + std::to_string(total) + m_Suffix);
    else
        text->SetText(m_Prefix + std::to_string(count) + m_Suffix);
}

void PeriodicOfferController::RefreshOffer()
{
    OfferController::RefreshOffer();
    const auto periodic = std::dynamic_pointer_cast<PeriodicOfferSelectorDefinitionProvider>(OfferDefinition());
    // Any other kind of offer gets just the base refresh.
    if (!periodic)
        return;
    if (const auto timer = m_TimerView.lock(); Engine::IsAlive(timer))
        timer->SetTimerID(periodic->ExpirationTimerID());
    // With a total limit of 3 and one purchase made this shows 2.
    if (const auto uses = m_UsesText.lock(); Engine::IsAlive(uses))
        uses->SetText(std::to_string(periodic->TotalUsagesCountLimit() - periodic->CurrentPurchaseCount()));
    for (const auto& preset : m_CurrentOfferCountPresets)
        preset.SetCount(periodic->RemainingUsagesForCurrentVariant(), periodic->UsageCountLimitForCurrentVariant());
}

} // namespace Cogfront
