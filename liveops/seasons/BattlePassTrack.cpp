/*
 * Loads tracks and their reward records from assets, orders tracks by index and keeps the claim
 * flags of each track. The flag list grows only when a claim is recorded, so the queries treat a
 * tier beyond its end as unclaimed.
 */
#include "liveops/seasons/BattlePassTrack.h"

#include <algorithm>

#include "data/serialization/JsonDescription.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "presentation/visualpresets/VisualPresetDefinedBundle.h"

namespace Vesk::Seasonality
{

int BattlePassTrackDefinition::Compare(const BattlePassTrackDefinition* left, const BattlePassTrackDefinition* right)
{
    // Also covers two null pointers, so the checks below deal with at most one null.
    if (left == right)
        return 0;
    if (right == nullptr)
        return 1;
    if (left == nullptr)
        return -1;
    // Two different tracks with the same index compare as 0, so 0 does not prove they are the same
    // track. Comparing instead of subtracting avoids overflow with extreme indices.
    return left->m_Index < right->m_Index ? -1 : (left->m_Index > right->m_Index ? 1 : 0);
}

void BattlePassTrackDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    context.Read(fields, "_Index", m_Index);
    context.Read(fields, "_UnlockedByDefault", m_UnlockedByDefault);
    context.ReadReference(fields, "_Offer", m_Offer);
    Localization::LocalizedStringJson::Read(fields, "_NameLocalized", context, m_NameLocalized);
    context.ReadObject(fields, "_Visual", [this, &context](const Engine::Json& visual) {
        // A new bundle is filled before it replaces the member, so a holder of the earlier one
        // does not see it change.
        auto bundle = std::make_shared<VisualPresets::VisualPresetDefinedBundle>();
        bundle->ReadFields(visual, context);
        m_Visual = std::move(bundle);
    });
}

void BattlePassTrackRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_TrackDefinition", m_TrackDefinition);
    // Collected aside and moved in only when ReadArray returns true; otherwise the present tiers
    // stay.
    std::vector<Engine::Ptr<TierRecord>> tiers;
    if (context.ReadArray(fields, "_RewardTiers", [&tiers, &context](const Engine::Json& element, int) {
            auto tier = Engine::MakeObject<TierRecord>();
            tier->ReadFields(element, context);
            tiers.push_back(std::move(tier));
        }))
        m_RewardTiers = std::move(tiers);
    context.ReadPolymorphic(fields, "_BonusBankReward", m_BonusBankReward);
}

bool BattlePassTrackData::IsTierClaimed(int32_t tier) const
{
    // The sign test must come first: cast to size_t, a negative tier would become a huge number.
    return tier >= 0 && static_cast<size_t>(tier) < _tierClaimState.size() && _tierClaimState[tier];
}

void BattlePassTrackData::SetTierClaimed(int32_t tier, bool claimed)
{
    if (tier < 0)
        return;
    // Recording tier 4 in a list of 2 grows it to 5 and leaves tiers 2 and 3 unclaimed.
    if (static_cast<size_t>(tier) >= _tierClaimState.size())
        _tierClaimState.resize(static_cast<size_t>(tier) + 1, false);
    _tierClaimState[tier] = claimed;
}

int32_t BattlePassTrackData::GetNumberOfUnclaimedTiers(int32_t upToTier) const
{
    if (!IsUnlocked)
        return 0;
    // _maxTierIndex holds a count, so the last tier is one less. With 3 tiers and upToTier 10,
    // min(10, 2) + 1 considers 3; if tier 0 is claimed, the result is 2. An upToTier of -1
    // considers none. Taking the minimum before adding 1 keeps a very large upToTier from
    // overflowing.
    const int32_t considered = std::max(0, std::min(upToTier, _maxTierIndex - 1) + 1);
    int32_t unclaimed = 0;
    for (int32_t tier = 0; tier < considered; ++tier)
        if (!IsTierClaimed(tier))
            ++unclaimed;
    return unclaimed;
}

void BattlePassTrackData::DescribeJson(Serialization::JsonDescription<BattlePassTrackData>& json)
{
    json.Member("IsUnlocked", &BattlePassTrackData::IsUnlocked);
    json.Member("_maxTierIndex", &BattlePassTrackData::_maxTierIndex);
    json.Member("_tierClaimState", &BattlePassTrackData::_tierClaimState).Replace();
}

} // namespace Vesk::Seasonality
