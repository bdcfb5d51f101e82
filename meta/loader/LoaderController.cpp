/*
 * Handles the game's side of the loading sequence: bookkeeping at the end of the load, then the
 * start of services once it is complete. Both of these hooks run the base class's version first.
 * Events go through TriggerLoaderEvent, and the load time passes through LoadingTimeOf before it
 * is reported. The open count and played versions belong to Game, so without it that bookkeeping
 * is skipped.
 */
#include "meta/loader/LoaderController.h"

#include <cmath>
#include <limits>

#include "adverts/core/AdsTypes.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/version/GameVersion.h"
#include "gameplay/root/Game.h"
#include "integrations/platform/FrameRateSetter.h"
#include "meta/analytics/AnalyticsEvents.h"
#include "meta/monetization/MonetizationManager.h"
#include "purchasing/iap/IPurchasingManager.h"

namespace Cogfront::Entities::Global::Scripts
{

using Vesk::Core::GlobalManager::AGame;
namespace FrameRateSetter = Vesk::Utils::FrameRateSetting::FrameRateSetter;
using Analytics::Scripts::EventFirstAppOpen;
using Analytics::Scripts::EventLoadCompleted;

namespace
{

// Without an aggregator the event is dropped.
template <class TEvent> void TriggerLoaderEvent(TEvent event)
{
    if (const auto& aggregator = AGame::GlobalEventAggregator())
        aggregator->Trigger(event);
}

} // namespace

int32_t LoaderController::LoadingTimeOf(const std::optional<float>& loadTime)
{
    // NaN has to be caught here, because it would fail both comparisons below and reach the cast.
    if (!loadTime.has_value() || std::isnan(*loadTime))
        return 0;
    // A float outside the int range converts to an undefined value: clamp first.
    const double truncated = std::trunc(static_cast<double>(*loadTime));
    // The limits are compared as doubles, which hold every 32-bit integer exactly: 3.0e9 gives the
    // maximum, while 1234.9 has become 1234 and passes through.
    if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(truncated);
}

Engine::Task<> LoaderController::OnLoadStarting() { return Engine::Task<>::CompletedTask(); }

Engine::Task<> LoaderController::OnLoadEnding()
{
    // Keeps the loader alive while the base task is awaited.
    Engine::Ptr<LoaderController> self = SharedAs<LoaderController>();
    Engine::Task<> base = BaseLoaderController::OnLoadEnding();
    co_await base;
    const Engine::Ptr<Game> game = Game::Instance();
    if (game == nullptr)
    {
        VDEBUG_LOG_ERROR("[LoaderController]: No game root: the application open is not counted");
        co_return;
    }
    // Must come before the count is raised, as a stored 0 is what marks the first open.
    if (game->AppOpenCount() == 0)
        TriggerLoaderEvent(EventFirstAppOpen());
    // At the maximum the count stays put, which avoids signed overflow.
    const int32_t opens = game->AppOpenCount();
    game->SetAppOpenCount(opens < std::numeric_limits<int32_t>::max() ? opens + 1 : opens);
    if (game->GameVersion() != nullptr)
        static_cast<void>(game->TryRegisterPlayedVersion(game->GameVersion()->Version()));
}

void LoaderController::OnLoadCompleted()
{
    BaseLoaderController::OnLoadCompleted();
    // The saved value is compared, not the rate in effect, so a saved 60 makes no call.
    if (FrameRateSetter::GetDefaultSavedFPSValue() != TARGET_FPS)
        FrameRateSetter::SetTargetFps(TARGET_FPS);
    TriggerLoaderEvent(EventLoadCompleted(LoadingTimeOf(LoadTime())));
    Engine::Ptr<Monetization::MonetizationManager> monetization;
    if (AGame::TryGetService(monetization))
        static_cast<void>(monetization->ShowBannerIfPossible(Vesk::Adverts::BannerPosition::Bottom));

    Engine::Ptr<Vesk::Purchasing::IPurchasingManager> purchasing;
    if (AGame::TryGetService(purchasing))
    {
        purchasing->InitializePurchasing();
        return;
    }
    VDEBUG_LOG_ERROR("[LoaderController]: Initialize purchasing failed");
    // The late path starts purchasing when its service registers, without holding up this method.
    AGame::WhenService<Vesk::Purchasing::IPurchasingManager>()->Then(
        AGame::ServiceCallback<Vesk::Purchasing::IPurchasingManager>(
            [](Engine::Ptr<Vesk::Purchasing::IPurchasingManager> manager) {
                if (manager != nullptr)
                    manager->InitializePurchasing();
            }));
}

} // namespace Cogfront::Entities::Global::Scripts
