#pragma once

#include <cstdint>
#include <vector>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/EnumRange.h"
#include "rewards/generators/ARewardPreset.h"
#include "rewards/generators/GeneratorRecord.h"

namespace Vesk::Localization
{
class LocalizedString;
}
namespace Vesk::VisualPresets
{
class VisualPresetDefinedBundle;
}

namespace Vesk::Seasonality
{

class BattlePassSeasonModule;

/// The state of one tier on one track.
enum class BattlePassTierState : int32_t
{
    Locked = 0,
    Unclaimed = 1,
    Claimed = 2,
    NotPurchased = 3,
};

/// One track of a battle pass: the free one is unlocked by default, better ones (a higher index) are sold by an
/// offer. Tracks compare by index.
class BattlePassTrackDefinition final : public Saving::DefinitionTranslation::SavedDefinition
{
public:
    int32_t Index() const { return m_Index; }
    void SetIndex(int32_t index) { m_Index = index; }
    bool UnlockedByDefault() const { return m_UnlockedByDefault; }
    void SetUnlockedByDefault(bool unlocked) { m_UnlockedByDefault = unlocked; }
    /// The offer that sells the track, held as a plain asset: the offer code reads it.
    const Engine::Ptr<Engine::ScriptableObject>& Offer() const { return m_Offer; }
    void SetOffer(Engine::Ptr<Engine::ScriptableObject> offer) { m_Offer = std::move(offer); }
    const Engine::Ptr<Localization::LocalizedString>& NameLocalized() const { return m_NameLocalized; }
    const Engine::Ptr<VisualPresets::VisualPresetDefinedBundle>& Visual() const { return m_Visual; }

    /// A track equals itself; any track is greater than none; otherwise the index decides.
    static int Compare(const BattlePassTrackDefinition* left, const BattlePassTrackDefinition* right);
    /// Its unique ID.
    std::string ToString() const { return UniqueID(); }

    /// Reads "_Index", "_UnlockedByDefault", "_Offer", "_NameLocalized" and "_Visual".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    int32_t m_Index = 0;
    bool m_UnlockedByDefault = false;
    Engine::Ptr<Engine::ScriptableObject> m_Offer;
    Engine::Ptr<Localization::LocalizedString> m_NameLocalized;
    Engine::Ptr<VisualPresets::VisualPresetDefinedBundle> m_Visual;
};

/// Every track definition; writes a reference to one as its save ID.
class BattlePassTrackDefinitionTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<BattlePassTrackDefinition,
                                                                   BattlePassTrackDefinitionTranslator>
{
public:
    using DefinitionType = BattlePassTrackDefinition;
};

/// The reward of one tier on one track.
class TierRecord final : public Rewards::Generators::GeneratorRecord
{
public:
    using GeneratorRecord::GeneratorRecord;
};

/// A track of one battle pass: its tier rewards and the reward of each bonus-bank tier.
class BattlePassTrackRecord
{
public:
    const Engine::Ptr<BattlePassTrackDefinition>& TrackDefinition() const { return m_TrackDefinition; }
    void SetTrackDefinition(Engine::Ptr<BattlePassTrackDefinition> track) { m_TrackDefinition = std::move(track); }
    const std::vector<Engine::Ptr<TierRecord>>& RewardTiers() const { return m_RewardTiers; }
    void SetRewardTiers(std::vector<Engine::Ptr<TierRecord>> tiers) { m_RewardTiers = std::move(tiers); }
    const Engine::Ptr<Rewards::Generators::ARewardPreset>& BonusBankReward() const { return m_BonusBankReward; }
    void SetBonusBankReward(Engine::Ptr<Rewards::Generators::ARewardPreset> reward)
    {
        m_BonusBankReward = std::move(reward);
    }
    /// The owning module; none before Initialize.
    Engine::Ptr<BattlePassSeasonModule> Module() const { return _module.lock(); }
    void Initialize(const Engine::Ptr<BattlePassSeasonModule>& module) { _module = module; }

    /// Reads "_TrackDefinition", "_RewardTiers" (each a tier record with "_Preset") and "_BonusBankReward".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    Engine::Ptr<BattlePassTrackDefinition> m_TrackDefinition;
    std::vector<Engine::Ptr<TierRecord>> m_RewardTiers;
    Engine::Ptr<Rewards::Generators::ARewardPreset> m_BonusBankReward;
    Engine::Weak<BattlePassSeasonModule> _module;
};

/// What the save keeps of one track: whether it is unlocked and which tiers were claimed (a shorter list leaves
/// the missing tiers unclaimed).
class BattlePassTrackData
{
public:
    BattlePassTrackData() = default;
    BattlePassTrackData(int32_t tierCount, bool unlocked) : IsUnlocked(unlocked), _maxTierIndex(tierCount) {}

    int32_t MaxTierIndex() const { return _maxTierIndex; }
    const std::vector<bool>& TierClaimState() const { return _tierClaimState; }
    bool IsTierClaimed(int32_t tier) const;
    /// Records the tier; the list grows as needed.
    void SetTierClaimed(int32_t tier, bool claimed);
    /// Tiers 0 to min(upToTier, tier count - 1) not recorded as claimed; none on a locked track.
    int32_t GetNumberOfUnclaimedTiers(int32_t upToTier) const;
    bool HasAnyUnclaimedTiers(int32_t upToTier) const { return GetNumberOfUnclaimedTiers(upToTier) > 0; }

    static void DescribeJson(Serialization::JsonDescription<BattlePassTrackData>& json);

    bool IsUnlocked = false;

private:
    int32_t _maxTierIndex = 0;
    std::vector<bool> _tierClaimState;
};

} // namespace Vesk::Seasonality

template <> struct Engine::EnumRange<Vesk::Seasonality::BattlePassTierState>
{
    static constexpr auto First = Vesk::Seasonality::BattlePassTierState::Locked,
                          Last = Vesk::Seasonality::BattlePassTierState::NotPurchased;
};
