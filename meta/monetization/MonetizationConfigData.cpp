/*
 * Fills the global advert settings from an asset, checking the two interstitial cooldowns on the
 * way in. A bad cooldown is reported and the other fields are still read.
 */
#include "meta/monetization/MonetizationConfigData.h"

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::Monetization
{
namespace
{

void MonetizationReadCooldown(const Engine::Json& fields, const char* key, Engine::AssetLoadContext& context,
                              float& out)
{
    // Read into a copy, so a rejected value does not reach `out`: -5 over a default of 0 leaves 0.
    float seconds = out;
    if (!context.Read(fields, key, seconds))
        return;
    // Written as a negation so that NaN, which fails every ordered comparison, is rejected too.
    if (!(seconds >= 0.0f))
        context.Error(key, "must be a number of seconds, 0 or more");
    else
        out = seconds;
}

} // namespace

void MonetizationConfigData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    MonetizationReadCooldown(fields, "_CooldownBetweenInterstitials", context, m_CooldownBetweenInterstitials);
    MonetizationReadCooldown(fields, "_InterstitialsCooldownAfterRewardedAd", context,
                             m_InterstitialsCooldownAfterRewardedAd);
    context.ReadPolymorphic(fields, "_CanShowBanner", m_CanShowBanner);
    context.ReadPolymorphic(fields, "_CanShowInterstitial", m_CanShowInterstitial);
    context.ReadPolymorphic(fields, "_CanShowRewardedAd", m_CanShowRewardedAd);
    context.Read(fields, "_SkipItFreePackageAfterGames", m_SkipItFreePackageAfterGames);
}

} // namespace Cogfront::Entities::Monetization
