/*
 * Turns the authored step costs into tiers and totals, and passes controller calls on to the point
 * listeners. Totals come from a list of running sums that is built on first use and kept until
 * SetRequiredTrackTierPoints replaces the steps, so changes to the steps must go through that
 * setter. CalculateTier walks the steps themselves and then divides what is left among the
 * bonus-bank tiers.
 */
#include "liveops/seasons/BattlePassSeasonTemplate.h"

#include <algorithm>
#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"

namespace Vesk::Seasonality
{

using Core::LogHeader;

// Reads nothing, so a listener without authored fields needs no override.
void ABattlePassPointsListener::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    static_cast<void>(fields);
    static_cast<void>(context);
}

// All listeners add to the one list of the caller. The active flag is not consulted here:
// registering and taking points are separate matters.
void BattlePassPointController::RegisterListeners(ABattlePassPointsListener::PointSignals& signals)
{
    for (const auto& listener : _listeners)
        if (listener)
            listener->RegisterSignals(signals);
}

// The list filled by RegisterListeners is not passed in, so its entries stay until its owner
// removes them.
void BattlePassPointController::UnregisterListeners()
{
    for (const auto& listener : _listeners)
        if (listener)
            listener->UnregisterSignals();
}

void BattlePassPointController::PopulateDependencies(ABattlePassPointsListener::DependencySet& dependencies)
{
    for (const auto& listener : _listeners)
        if (listener)
            listener->PopulateDependencies(dependencies);
}

void BattlePassSeasonTemplate::SetRequiredTrackTierPoints(std::vector<int32_t> points)
{
    m_RequiredTrackTierPoints = std::move(points);
    // The sums belong to the old steps; without the reset the totals would disagree with
    // CalculateTier.
    _cumulativeRequiredTrackTierPoints.reset();
}

void BattlePassSeasonTemplate::SetBonusBank(bool use, int32_t tiers, int32_t requiredTierPoints)
{
    // Switching the bank off keeps its numbers stored, while the getters report 0 for them.
    m_UseBonusBank = use;
    m_BonusBankTiers = std::max(0, tiers);
    m_BonusBankRequiredTierPoints = std::max(0, requiredTierPoints);
}

int64_t BattlePassSeasonTemplate::TotalTrackRequiredPoints() const
{
    // The sums start with a 0, so back() exists even without steps and the total is then 0.
    return CumulativeRequiredTrackTierPoints().back();
}

int64_t BattlePassSeasonTemplate::TotalRequiredPoints() const
{
    // Both factors are widened before multiplying, so the product cannot overflow 32 bits. Steps
    // 100 and 200 with 3 bank tiers of 50 give 300 + 150 = 450.
    return TotalTrackRequiredPoints() +
           static_cast<int64_t>(BonusBankTierCount()) * static_cast<int64_t>(BonusBankRequiredTierPoints());
}

const std::vector<int64_t>& BattlePassSeasonTemplate::CumulativeRequiredTrackTierPoints() const
{
    if (!_cumulativeRequiredTrackTierPoints)
    {
        // The leading 0 is the total for tier 0: steps 100 and 200 become 0, 100, 300.
        std::vector<int64_t> cumulative{0};
        cumulative.reserve(m_RequiredTrackTierPoints.size() + 1);
        for (const int32_t entry : m_RequiredTrackTierPoints)
            cumulative.push_back(cumulative.back() + entry);
        _cumulativeRequiredTrackTierPoints = std::move(cumulative);
    }
    return *_cumulativeRequiredTrackTierPoints;
}

// With steps 100 and 200 and 3 bank tiers of 50, 420 points leave 120 after both steps at tier 2,
// and 120 / 50 adds 2 for tier 4. At 700 points the quotient is 8, capped at 3, so the result is
// tier 5.
int32_t BattlePassSeasonTemplate::CalculateTier(int64_t points) const
{
    int64_t remaining = std::max<int64_t>(0, points);
    int32_t tier = 0;
    // Equals the number of steps, which keeps the index below within the list.
    const int32_t lastTrackTier = TotalTrackTiers() - 1;
    while (tier < lastTrackTier)
    {
        const int32_t entry = m_RequiredTrackTierPoints[static_cast<size_t>(tier)];
        // A step of 0 is passed at once, even with no points remaining.
        if (remaining < entry)
            return tier;
        remaining -= entry;
        ++tier;
    }
    if (!m_UseBonusBank)
        return tier;
    // A bank of 0 points per tier counts all its tiers at once.
    const int32_t perTier = BonusBankRequiredTierPoints();
    const int64_t bankTiers = perTier == 0 ? BonusBankTierCount() : remaining / perTier;
    // The cap is applied in 64 bits, before narrowing, so a huge total cannot wrap.
    return tier + static_cast<int32_t>(std::min<int64_t>(BonusBankTierCount(), bankTiers));
}

int32_t BattlePassSeasonTemplate::GetRequiredTierPoints(int32_t tier) const
{
    if (tier < 0)
        return -1;
    if (tier < TotalTrackTiers() - 1)
        return m_RequiredTrackTierPoints[static_cast<size_t>(tier)];
    // Starts at the last track tier, whose next step is already the bank's. With the bank off,
    // that tier gives 0 and the one after it -1.
    if (tier < TotalTiers())
        return BonusBankRequiredTierPoints();
    return -1;
}

Engine::Ptr<CurrencySystem::ICurrencyAmount<>> BattlePassSeasonTemplate::GetTierSkipCost(int32_t tier) const
{
    return m_SkipTierCost.ToCurrencyAmount(static_cast<double>(GetRequiredTierPoints(tier)));
}

void BattlePassSeasonTemplate::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    context.ReadPolymorphicList(fields, "_PointsListeners", m_PointsListeners);
    context.ReadObject(fields, "_SkipTierCost",
                       [this, &context](const Engine::Json& cost) { m_SkipTierCost.ReadFields(cost, context); });
    // Read into a local list so that negative entries are corrected before the setter stores them
    // and drops the cached sums.
    std::vector<int32_t> points;
    if (context.Read(fields, "_RequiredTrackTierPoints", points))
    {
        // A negative step would let the tiers run backwards: it counts as 0.
        for (int32_t& entry : points)
            if (entry < 0)
            {
                VDEBUG_LOG_ERROR(LogHeader::For<BattlePassSeasonTemplate>() + "Template '" + UniqueID() +
                                 "' has a negative required tier points entry (" + std::to_string(entry) +
                                 "): it counts as 0");
                entry = 0;
            }
        SetRequiredTrackTierPoints(std::move(points));
    }
    context.Read(fields, "_UseBonusBank", m_UseBonusBank);
    context.ReadNonNegative(fields, "_BonusBankTiers", m_BonusBankTiers);
    context.ReadNonNegative(fields, "_BonusBankRequiredTierPoints", m_BonusBankRequiredTierPoints);
}

} // namespace Vesk::Seasonality
