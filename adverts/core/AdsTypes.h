#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/object/EnumRange.h"

namespace Vesk::Adverts
{

/// What kind of full-screen advert is open (stored by value).
enum class AdsContext
{
    None = 0,
    RewardedVideo = 1,
    RewardedInterstitial = 2,
    Interstitial = 3,
    OfferWall = 4,
};

enum class BannerPosition
{
    None = 0,
    All = 1,
    Top = 2,
    Bottom = 3,
    TopLeft = 4,
    TopRight = 5,
    BottomLeft = 6,
    BottomRight = 7,
    Center = 8,
};

enum class BannerSize
{
    Undefined = 0,
    Small = 1,
    Normal = 2,
    Large = 3,
    Smart = 4,
};

/// The context's name as the crash report shows it.
const char* AdsContextName(AdsContext context);

/// One currency balance reported by an offer wall.
struct OfferWallCurrencyUpdate
{
    OfferWallCurrencyUpdate() = default;
    explicit OfferWallCurrencyUpdate(std::string currencyID) : CurrencyID(std::move(currencyID)) {}
    OfferWallCurrencyUpdate(std::string currencyID, int64_t change, int64_t total)
        : CurrencyID(std::move(currencyID)), Change(change), Total(total)
    {
    }

    bool operator==(const OfferWallCurrencyUpdate&) const = default;

    /// The offer wall's own name of the currency.
    std::string CurrencyID;
    /// Newly earned.
    int64_t Change = 0;
    /// The offer wall's running total.
    int64_t Total = 0;
};

} // namespace Vesk::Adverts

template <> struct Engine::EnumRange<Vesk::Adverts::BannerPosition>
{
    static constexpr auto First = Vesk::Adverts::BannerPosition::None, Last = Vesk::Adverts::BannerPosition::Center;
};
