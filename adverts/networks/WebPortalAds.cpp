/*
 * Makes the web portal networks depend on the WebGL initialiser and turns the banner size chosen
 * in CrazyBannerController into pixels.
 */
#include "adverts/networks/WebPortalAds.h"

#include "platform/assets/AssetLoadContext.h"
#include "utils/platforms/IWebGLInitializer.h"

namespace Vesk::Adverts
{

Engine::Seq<std::type_index> AWebPortalAdverts::GetDependencies()
{
    return Engine::Seq<std::type_index>::FromVector({std::type_index(typeid(Vesk::Utils::IWebGLInitializer))});
}

} // namespace Vesk::Adverts

namespace Vesk::Adverts::CrazyGames
{

Engine::Vector2 CrazyBannerController::PixelSize(BannerSize size)
{
    switch (size)
    {
    case BannerSize::Leaderboard_728x90:
        return {728.0f, 90.0f};
    case BannerSize::Medium_300x250:
        return {300.0f, 250.0f};
    case BannerSize::Mobile_320x50:
        return {320.0f, 50.0f};
    case BannerSize::Main_Banner_468x60:
        return {468.0f, 60.0f};
    case BannerSize::Large_Mobile_320x100:
        return {320.0f, 100.0f};
    }
    // A value outside the five cases gets a default-built vector. As there is no default label,
    // compilers that check enum switches can point out a size added without its case.
    return {};
}

void CrazyBannerController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_BannerSize", m_BannerSize);
}

} // namespace Vesk::Adverts::CrazyGames
