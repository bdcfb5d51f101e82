#pragma once

#include <string>

#include "rewards/generators/ARewardModifier.h"

namespace Vesk::Rewards::Generators
{

/// Multiplies every currency part of a reward.
class CurrencyRewardMultiplierModifier : public ARewardModifier
{
public:
    /// "_Multiplier" (default 1).
    double Multiplier() const { return m_Multiplier; }
    void SetMultiplier(double multiplier) { m_Multiplier = multiplier; }

    /// Every currency instance of the tree gets its amount times the multiplier (int currencies rounded as
    /// amounts multiply); other parts stay.
    void ModifyReward(const Engine::Ptr<Interface::IRewardInstance>& reward,
                      const Engine::Ptr<IRewardGeneratorContext>& context) override;
    /// baseValue times the multiplier, truncated toward zero; false.
    bool TryModifyDisplayValue(int32_t& baseValue) const override;

    /// "Currency Multiplier".
    std::string ToString() const { return "Currency Multiplier"; }

    /// Reads "_Multiplier".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    double m_Multiplier = 1.0;
};

} // namespace Vesk::Rewards::Generators
