#pragma once

#include <cstdint>

#include "platform/assets/ScriptableObject.h"
#include "utils/conditions/ICondition.h"

namespace Cogfront::Entities::Monetization
{

/// The global advert settings: the two interstitial cooldowns, the conditions of the three advert kinds (a missing
/// one holds) and the games after which the free package is skipped.
class MonetizationConfigData : public Engine::ScriptableObject
{
public:
    float m_CooldownBetweenInterstitials = 0.0f;
    float m_InterstitialsCooldownAfterRewardedAd = 0.0f;
    Engine::Ptr<Vesk::Conditions::ICondition> m_CanShowBanner;
    Engine::Ptr<Vesk::Conditions::ICondition> m_CanShowInterstitial;
    Engine::Ptr<Vesk::Conditions::ICondition> m_CanShowRewardedAd;
    int32_t m_SkipItFreePackageAfterGames = 6;

    /// A condition that is not set holds.
    static bool Holds(const Engine::Ptr<Vesk::Conditions::ICondition>& condition)
    {
        return !condition || condition->Evaluate();
    }

    /// Reads the fields of the same names; a negative cooldown is reported and left at its default.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront::Entities::Monetization
