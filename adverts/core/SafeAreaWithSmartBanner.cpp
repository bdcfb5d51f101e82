/*
 * Cuts the banner's strip off the base safe area, and returns that area whole when no settings
 * object is alive.
 */
#include "adverts/core/SafeAreaWithSmartBanner.h"

#include "adverts/core/AdvertsGlobalData.h"
#include "adverts/core/BannerUtil.h"

namespace Vesk::Adverts
{

Engine::Rect SafeAreaWithSmartBanner::GetSafeArea() const
{
    Engine::Rect area = SafeAreaController::GetSafeArea();
    const Engine::Ptr<AdvertsGlobalData> settings = AdvertsGlobalData::Instance();
    if (!Engine::IsAlive(settings) || !settings->ReserveSpaceForBanner())
        return area;
    const float bannerHeight = BannerUtil::GetBannerHeight(BannerSize::Normal);
    // Moving y alone would shift the top edge as well: with a banner of 150, y 0 and height 1920
    // become 150 and 1770, and the top stays at 1920.
    area.SetY(area.y() + bannerHeight);
    area.SetHeight(area.height() - bannerHeight);
    return area;
}

} // namespace Vesk::Adverts
