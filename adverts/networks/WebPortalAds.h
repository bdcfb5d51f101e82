#pragma once

// The advert networks of the web game portals. In this build they are shells: the networks offer no advert kinds, so
// their load completes at once; three of them wait for the web-build initialiser.

#include <cstdint>
#include <typeindex>

#include "adverts/core/AAdverts.h"
#include "core/loader/IDependencyOwner.h"
#include "platform/math/Vector2.h"
#include "platform/object/EnumRange.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/sequence/Seq.h"

namespace Vesk::Adverts
{

/// A portal network that waits for the web-build initialiser service.
class AWebPortalAdverts : public AAdverts, public virtual Vesk::Loader::IDependencyOwner
{
public:
    /// The single type `IWebGLInitializer`.
    Engine::Seq<std::type_index> GetDependencies() override;
};

} // namespace Vesk::Adverts

namespace Vesk::Adverts::CrazyGames
{

class CrazyGamesAdverts : public AWebPortalAdverts
{
};
class CrazyGamesBannerAds : public Engine::MonoBehaviour
{
};
class CrazyGamesInterstitialAds : public Engine::MonoBehaviour
{
};
class CrazyGamesRewardedVideoAds : public Engine::MonoBehaviour
{
};

/// The portal's banner in one of its fixed sizes.
class CrazyBannerController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    enum class BannerSize : int32_t
    {
        Leaderboard_728x90 = 0,
        Medium_300x250 = 1,
        Mobile_320x50 = 2,
        Main_Banner_468x60 = 3,
        Large_Mobile_320x100 = 4,
    };

    BannerSize m_BannerSize = BannerSize::Leaderboard_728x90;

    /// The size in pixels.
    static Engine::Vector2 PixelSize(BannerSize size);

    /// Reads "_BannerSize".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Adverts::CrazyGames

namespace Vesk::Adverts::Poki
{

class PokiAdverts : public AWebPortalAdverts
{
};
class PokiInterstitialAds : public Engine::MonoBehaviour
{
};
class PokiRewardedVideoAds : public Engine::MonoBehaviour
{
};
/// Declared beside the Poki kinds, though it belongs to SpellSync.
class SpellSyncInterstitialAds : public Engine::MonoBehaviour
{
};

} // namespace Vesk::Adverts::Poki

namespace Vesk::Adverts::SpellSync
{

class SpellSyncAdverts : public AWebPortalAdverts
{
};
class SpellSyncRewardedVideoAds : public Engine::MonoBehaviour
{
};

} // namespace Vesk::Adverts::SpellSync

namespace Vesk::Adverts::Lagged
{

class LaggedAdverts : public AAdverts
{
};
class LaggedInterstitialAds : public Engine::MonoBehaviour
{
};
class LaggedRewardedVideoAds : public Engine::MonoBehaviour
{
};

} // namespace Vesk::Adverts::Lagged

template <> struct Engine::EnumRange<Vesk::Adverts::CrazyGames::CrazyBannerController::BannerSize>
{
    using Size = Vesk::Adverts::CrazyGames::CrazyBannerController::BannerSize;
    static constexpr auto First = Size::Leaderboard_728x90, Last = Size::Large_Mobile_320x100;
};
