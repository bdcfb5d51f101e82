#pragma once

#include <cstdint>
#include <optional>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "currency/model/CurrencyAmountField.h"
#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "rewards/claiming/IClaimMetaData.h"
#include "rewards/generators/IRewardGeneratorContextProvider.h"

namespace Vesk::Seasonality
{

/// A source of battle-pass points, authored inline in a template: the game adds one per kind of activity.
class ABattlePassPointsListener : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    using PointSignal = Engine::Signal<int32_t>;
    using PointSignals = std::vector<Engine::Ptr<PointSignal>>;
    using DependencySet = std::unordered_set<std::type_index>;

    /// Adds the signals that carry earned points.
    virtual void RegisterSignals(PointSignals& signals) = 0;
    virtual void UnregisterSignals() = 0;
    /// Nothing here.
    virtual void PopulateDependencies(DependencySet& dependencies) { static_cast<void>(dependencies); }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// The listeners of one battle pass; only an active controller's pass takes points.
class BattlePassPointController
{
public:
    explicit BattlePassPointController(std::vector<Engine::Ptr<ABattlePassPointsListener>> listeners)
        : _listeners(std::move(listeners))
    {
    }

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }
    void RegisterListeners(ABattlePassPointsListener::PointSignals& signals);
    void UnregisterListeners();
    void PopulateDependencies(ABattlePassPointsListener::DependencySet& dependencies);

private:
    std::vector<Engine::Ptr<ABattlePassPointsListener>> _listeners;
    bool _isActive = true;
};

/// The tiers of a battle pass: entry k of the required points leads from tier k to tier k + 1, so n entries make
/// n + 1 track tiers; the bonus bank adds up to its tier count beyond them.
class BattlePassSeasonTemplate final : public Saving::DefinitionTranslation::SavedDefinition
{
public:
    const std::vector<Engine::Ptr<ABattlePassPointsListener>>& PointsListeners() const { return m_PointsListeners; }
    void SetPointsListeners(std::vector<Engine::Ptr<ABattlePassPointsListener>> listeners)
    {
        m_PointsListeners = std::move(listeners);
    }
    const CurrencySystem::CurrencyAmountField& SkipTierCost() const { return m_SkipTierCost; }
    void SetSkipTierCost(CurrencySystem::CurrencyAmountField cost) { m_SkipTierCost = std::move(cost); }
    const std::vector<int32_t>& RequiredTrackTierPoints() const { return m_RequiredTrackTierPoints; }
    void SetRequiredTrackTierPoints(std::vector<int32_t> points);
    void SetBonusBank(bool use, int32_t tiers, int32_t requiredTierPoints);
    const Engine::Ptr<Rewards::Generators::IRewardGeneratorContextProvider>& RewardGeneratorContextProvider() const
    {
        return m_RewardGeneratorContextProvider;
    }
    void SetRewardGeneratorContextProvider(Engine::Ptr<Rewards::Generators::IRewardGeneratorContextProvider> provider)
    {
        m_RewardGeneratorContextProvider = std::move(provider);
    }
    const Engine::Ptr<Rewards::Interface::IClaimMetaData>& ClaimMetaData() const { return m_ClaimMetaData; }
    void SetClaimMetaData(Engine::Ptr<Rewards::Interface::IClaimMetaData> metaData)
    {
        m_ClaimMetaData = std::move(metaData);
    }

    int32_t TotalTrackTiers() const { return static_cast<int32_t>(m_RequiredTrackTierPoints.size()) + 1; }
    bool UseBonusBank() const { return m_UseBonusBank; }
    int32_t BonusBankTierCount() const { return m_UseBonusBank ? m_BonusBankTiers : 0; }
    int32_t BonusBankRequiredTierPoints() const { return m_UseBonusBank ? m_BonusBankRequiredTierPoints : 0; }
    int32_t TotalTiers() const { return TotalTrackTiers() + BonusBankTierCount(); }
    int64_t TotalTrackRequiredPoints() const;
    int64_t TotalRequiredPoints() const;
    /// 0, e0, e0 + e1, ... (one value per track tier: the total that reaches it), cached.
    const std::vector<int64_t>& CumulativeRequiredTrackTierPoints() const;
    /// A skip cost names a currency.
    bool AreTiersSkippable() const { return m_SkipTierCost.Currency() != nullptr; }

    /// The tier a cumulative total reaches.
    int32_t CalculateTier(int64_t points) const;
    /// The points of the step from `tier`: its entry, the bank's per tier (0 while off) up to the top, else -1.
    int32_t GetRequiredTierPoints(int32_t tier) const;
    /// The skip cost for the step from `tier`; none without a currency.
    Engine::Ptr<CurrencySystem::ICurrencyAmount<>> GetTierSkipCost(int32_t tier) const;

    /// Reads "_PointsListeners", "_SkipTierCost" ("_Currency", "_Amount"), "_RequiredTrackTierPoints",
    /// "_UseBonusBank", "_BonusBankTiers" and "_BonusBankRequiredTierPoints"; a negative count is reported and kept
    /// out.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<Engine::Ptr<ABattlePassPointsListener>> m_PointsListeners;
    CurrencySystem::CurrencyAmountField m_SkipTierCost;
    std::vector<int32_t> m_RequiredTrackTierPoints;
    bool m_UseBonusBank = true;
    int32_t m_BonusBankTiers = 0;
    int32_t m_BonusBankRequiredTierPoints = 0;
    Engine::Ptr<Rewards::Generators::IRewardGeneratorContextProvider> m_RewardGeneratorContextProvider;
    Engine::Ptr<Rewards::Interface::IClaimMetaData> m_ClaimMetaData;
    mutable std::optional<std::vector<int64_t>> _cumulativeRequiredTrackTierPoints;
};

/// Every battle-pass template; writes a reference to one as its save ID.
class BattlePassSeasonTemplateTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<BattlePassSeasonTemplate,
                                                                   BattlePassSeasonTemplateTranslator>
{
public:
    using DefinitionType = BattlePassSeasonTemplate;
};

} // namespace Vesk::Seasonality
