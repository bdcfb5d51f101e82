#pragma once

#include <cstdint>

#include "core/definitions/EnhancedScriptableObject.h"
#include "platform/assets/ValidationResult.h"
#include "platform/object/Object.h"

namespace Vesk::CurrencySystem
{
class ABaseCurrencyDefinition;
} // namespace Vesk::CurrencySystem

namespace Vesk::Rewards::Interface
{
class IRewardInstance;
} // namespace Vesk::Rewards::Interface

namespace Cogfront
{

class AFunction;

/// The soft currency a won mission pays: a curve over the mission's position in the campaign, rounded to a
/// multiple of a step.
class AfterLevelRewardsConfig : public Vesk::Core::Data::EnhancedScriptableObject, public Engine::IAuthoringValidation
{
public:
    /// The curve at `levelIndex`, divided by the step, rounded to the nearest whole number (halves to even), times
    /// the step; 0 without a curve, and 0 to 2147483647 (logged beyond).
    int32_t GetAfterLevelRewardAmount(int32_t levelIndex) const;
    /// A whole-number reward of `softCurrency` for GetAfterLevelRewardAmount.
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>
    GetAfterLevelRewardInstance(int32_t levelIndex,
                                Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition> softCurrency) const;
    /// The same in the game's soft currency (`CurrencyGlobalData::SoftCurrency`).
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> GetAfterLevelRewardInstance(int32_t levelIndex) const;

    /// The curve over the total mission index ("_SoftCurrencyFunction").
    const Engine::Ptr<AFunction>& SoftCurrencyFunction() const { return m_SoftCurrencyFunction; }
    void SetSoftCurrencyFunction(Engine::Ptr<AFunction> function) { m_SoftCurrencyFunction = std::move(function); }
    /// The step rewards are rounded to ("_RoundSoftCurrencyToNearest", default 5, at least 1).
    int32_t RoundSoftCurrencyToNearest() const { return m_RoundSoftCurrencyToNearest; }
    void SetRoundSoftCurrencyToNearest(int32_t step) { m_RoundSoftCurrencyToNearest = step; }

    /// Reads "_SoftCurrencyFunction" and "_RoundSoftCurrencyToNearest" (a step below 1 is reported and kept out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// Without a curve every mission pays nothing: an error.
    void ValidateAuthoring(Engine::ValidationResult& result) const override;

private:
    Engine::Ptr<AFunction> m_SoftCurrencyFunction;
    int32_t m_RoundSoftCurrencyToNearest = 5;
};

} // namespace Cogfront
