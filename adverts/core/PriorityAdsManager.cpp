/*
 * Chooses an advert source by tier: a first list in order, a middle list walked as a ring, then a
 * back-fill list. Readiness checks and shows use the same search, and a successful show is
 * afterwards announced to the sources of all three tiers. Offer walls bypass the search and go to
 * one dedicated source. The banner part is chosen once and then reused by preload, show, hide and
 * destroy. Kinds and queries this manager does not support throw instead of answering false.
 */
#include "adverts/core/PriorityAdsManager.h"

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Adverts
{

namespace
{
constexpr const char* kPriorityNotImplemented = "The method or operation is not implemented.";

const auto kPriorityBanner = [](AAdverts& s) { return s.Banner(); };
const auto kPriorityPopup = [](AAdverts& s) { return s.Popup(); };
const auto kPriorityInterstitial = [](AAdverts& s) { return s.Interstitial(); };
const auto kPriorityRewardedVideo = [](AAdverts& s) { return s.RewardedVideo(); };
const auto kPriorityLoaded = [](auto& part) { return part.IsLoaded(std::nullopt); };

// The noreturn mark lets the bool overrides below consist of this call alone, without a return
// value.
[[noreturn]] void PriorityNotImplemented() { throw Engine::NotImplementedException(kPriorityNotImplemented); }
} // namespace

// Defined in the source file, so it can be used only here. The return type follows the selector,
// giving a typed part or null.
template <class Get, class Test>
auto PriorityAdsManager::Search(Get get, Test test, int start) const -> decltype(get(std::declval<AAdverts&>()))
{
    // The return type is spelled out because a null literal and a part pointer would otherwise
    // deduce to different types.
    const auto pass = [&](const Engine::Ptr<AAdverts>& source) -> decltype(get(std::declval<AAdverts&>())) {
        if (!Engine::IsAlive(source))
            return nullptr;
        auto part = get(*source);
        return part && test(*part) ? part : nullptr;
    };
    for (const auto& source : m_FirstPriority)
        if (auto part = pass(source))
            return part;
    // Signed, so that the index arithmetic below also works for a negative start.
    const int count = static_cast<int>(m_MiddleRoundRobin.size());
    // Visits each middle entry once, beginning at `start`. With 3 entries and start 2 the order is
    // 2, 0, 1; start -1 gives the same, since (-1 % 3 + 3) % 3 is 2. An empty tier skips the loop,
    // so there is never a division by zero.
    for (int i = 0; i < count; ++i)
        if (auto part = pass(m_MiddleRoundRobin[static_cast<size_t>(((start + i) % count + count) % count)]))
            return part;
    for (const auto& source : m_BackFill)
        if (auto part = pass(source))
            return part;
    return nullptr;
}

AdvertsList PriorityAdsManager::LoadedSources() const
{
    // Joins the three tiers in search order, the middle one from its first entry and not from a
    // round-robin start. The offer-wall source is not included; LoadRoutine adds it itself.
    AdvertsList sources = m_FirstPriority;
    sources.insert(sources.end(), m_MiddleRoundRobin.begin(), m_MiddleRoundRobin.end());
    sources.insert(sources.end(), m_BackFill.begin(), m_BackFill.end());
    return sources;
}

AdvertsList PriorityAdsManager::GetAdverts()
{
    AdvertsList sources = LoadedSources();
    // Appended last, so typed lookups that take the first match prefer a real source.
    if (m_MockAdverts)
        sources.push_back(m_MockAdverts);
    return sources;
}

void PriorityAdsManager::NotifyAll(AdType adType, const std::string& placementID) const
{
    // Tells the sources that did not show the advert as well; one listed in two tiers is told
    // twice.
    for (const auto& source : LoadedSources())
        NotifyListenerOnAdvertType(source, adType, placementID);
}

// From here to the search-based methods, calls end in NotImplementedException, so callers must not
// use them as harmless probes.
bool PriorityAdsManager::IsDeveloper() { PriorityNotImplemented(); }
void PriorityAdsManager::SetIsDeveloper(bool) { PriorityNotImplemented(); }
bool PriorityAdsManager::IsLiveAppOpenReady() { PriorityNotImplemented(); }
bool PriorityAdsManager::IsLiveRewardedInterstitialReady() { PriorityNotImplemented(); }
bool PriorityAdsManager::IsLiveBannerReady(BannerPosition, BannerSize) { PriorityNotImplemented(); }
bool PriorityAdsManager::IsLiveAppOpenVisible() { PriorityNotImplemented(); }
bool PriorityAdsManager::IsLiveInterstitialVisible() { PriorityNotImplemented(); }
bool PriorityAdsManager::IsLiveRewardedInterstitialVisible() { PriorityNotImplemented(); }
bool PriorityAdsManager::IsLiveRewardedVideoVisible() { PriorityNotImplemented(); }
bool PriorityAdsManager::IsLiveOfferWallVisible() { PriorityNotImplemented(); }
bool PriorityAdsManager::IsLiveBannerSetToVisible() { PriorityNotImplemented(); }
bool PriorityAdsManager::ShowLiveAppOpenIfReady(const std::string&) { PriorityNotImplemented(); }
bool PriorityAdsManager::ShowLiveRewardedInterstitialIfReady(const std::string&) { PriorityNotImplemented(); }

bool PriorityAdsManager::IsLiveInterstitialReady()
{
    // Uses the same start index as the show method, so both settle on the same source as long as
    // load states do not change in between.
    return Search(kPriorityInterstitial, kPriorityLoaded, _roundRobinInterstitialIndex) != nullptr;
}

bool PriorityAdsManager::IsLiveRewardedVideoReady()
{
    return Search(kPriorityRewardedVideo, kPriorityLoaded, _roundRobinVideoIndex) != nullptr;
}

bool PriorityAdsManager::IsPopupReady()
{
    return Search(kPriorityPopup, kPriorityLoaded, _roundRobinPopupIndex) != nullptr;
}

bool PriorityAdsManager::IsLiveOfferWallReady()
{
    // With no live offer-wall source the part is null and the answer is false; the tiers are not
    // consulted.
    const auto part = Engine::IsAlive(m_AdvertsWithOfferWall) ? m_AdvertsWithOfferWall->OfferWall() : nullptr;
    return part && part->IsLoaded();
}

bool PriorityAdsManager::ShowLiveInterstitialIfReady(const std::string&)
{
    // Picks one loaded part and tries only that one. If it refuses, no other source is asked,
    // unlike in MultiSourceAdsManager.
    const auto part = Search(kPriorityInterstitial, kPriorityLoaded, _roundRobinInterstitialIndex);
    // The part gets no placement; the public ShowInterstitialIfReady passes it to NotifyAll
    // instead.
    return ShowWithAdInfo(part, [&] { return part->ShowIfReady(std::nullopt); }, false);
}

bool PriorityAdsManager::ShowLiveRewardedVideoIfReady(const std::string& placementID)
{
    const auto part = Search(kPriorityRewardedVideo, kPriorityLoaded, _roundRobinVideoIndex);
    return ShowWithAdInfo(part, [&] { return part->ShowIfReady(placementID, std::nullopt); }, false);
}

bool PriorityAdsManager::ShowPopupIfReady(const std::string& placementID)
{
    if (HasRemoveAds())
        return false;
    const auto part = Search(kPriorityPopup, kPriorityLoaded, _roundRobinPopupIndex);
    if (!part || !part->ShowIfReady(placementID, std::nullopt))
        return false;
    // Popups are announced here because this override is itself the public entry; the other kinds
    // are announced in their public overrides further down.
    NotifyAll(AdType::Popup, placementID);
    return true;
}

bool PriorityAdsManager::ShowLiveOfferWallIfReady(const std::string& placementID)
{
    const auto part = Engine::IsAlive(m_AdvertsWithOfferWall) ? m_AdvertsWithOfferWall->OfferWall() : nullptr;
    return part && part->ShowIfReady(placementID);
}

Engine::Task<CurrencyUpdates> PriorityAdsManager::GetLiveOfferWallCurrencyUpdate()
{
    const auto part = Engine::IsAlive(m_AdvertsWithOfferWall) ? m_AdvertsWithOfferWall->OfferWall() : nullptr;
    // A missing offer wall is reported through a failed task, so the error surfaces where the
    // caller awaits and not at this call.
    if (!part)
        return Engine::Task<CurrencyUpdates>::FromException(
            std::make_exception_ptr(Engine::Exception("OfferWall not available")));
    return part->GetCurrencyUpdate();
}

bool PriorityAdsManager::ShowInterstitialIfReady(const std::string& placementID)
{
    // The base call decides and shows; the tiers hear of it only after success, so a refused
    // request leaves them untouched.
    if (!BaseAdsManager::ShowInterstitialIfReady(placementID))
        return false;
    NotifyAll(AdType::Interstitial, placementID);
    return true;
}

bool PriorityAdsManager::ShowRewardedVideoIfReady(const std::string& placementID)
{
    if (!BaseAdsManager::ShowRewardedVideoIfReady(placementID))
        return false;
    NotifyAll(AdType::RewardedVideo, placementID);
    return true;
}

bool PriorityAdsManager::ShowRewardedInterstitialIfReady(const std::string& placementID)
{
    if (!BaseAdsManager::ShowRewardedInterstitialIfReady(placementID))
        return false;
    NotifyAll(AdType::RewardedInterstitial, placementID);
    return true;
}

bool PriorityAdsManager::ShowOfferWallIfReady(const std::string& placementID)
{
    if (!BaseAdsManager::ShowOfferWallIfReady(placementID))
        return false;
    NotifyAll(AdType::OfferWall, placementID);
    return true;
}

bool PriorityAdsManager::PreloadBanner(BannerPosition position, BannerSize size)
{
    // Any live source with a banner part will do, since nothing needs to be loaded yet. The choice
    // is kept, so a later show uses the part that was preloaded here.
    if (!_currentBannerAds)
        _currentBannerAds = Search(kPriorityBanner, [](IBannerAds&) { return true; }, _roundRobinBannerIndex);
    if (!_currentBannerAds)
        return false;
    _currentBannerAds->Preload(position, size);
    return true;
}

bool PriorityAdsManager::ShowLiveBannerIfReady(BannerPosition position, BannerSize size)
{
    if (HasRemoveAds())
        return false;
    // Searches only when no part was chosen before, and then requires a banner already loaded for
    // this position and size. An earlier choice is used even if another source is ready sooner.
    if (!_currentBannerAds)
        _currentBannerAds = Search(
            kPriorityBanner, [&](IBannerAds& part) { return part.IsLoaded(position, size); }, _roundRobinBannerIndex);
    if (!_currentBannerAds)
        return false;
    _bannerVisible = _currentBannerAds->ShowIfReady(position, size);
    if (!_bannerVisible)
        return false;
    // Reported only after the part accepted the show.
    OnBannerSetToVisibleChange(true);
    return true;
}

void PriorityAdsManager::HideLiveBanner(BannerPosition position)
{
    // Without a chosen part or a successful show there is nothing to hide, and listeners get no
    // report.
    if (!_currentBannerAds || !_bannerVisible)
        return;
    _currentBannerAds->Hide(position);
    OnBannerSetToVisibleChange(false);
}

void PriorityAdsManager::DestroyLiveBanner()
{
    if (!_currentBannerAds)
        return;
    // The part stays chosen, so the next preload or show returns to the same source.
    _currentBannerAds->DestroyBanner();
    // Cleared so that a hide after the destroy does nothing until a banner is shown again.
    _bannerVisible = false;
    OnBannerSetToVisibleChange(false);
}

Engine::Task<> PriorityAdsManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    co_await BaseAdsManager::LoadRoutine(progress);
    // A local copy, so changes to the tier lists during the awaits do not disturb the loops.
    AdvertsList sources = LoadedSources();
    sources.push_back(m_AdvertsWithOfferWall);
    for (const auto& source : sources)
        LinkAdvertSignals(source);
    for (const auto& source : sources)
    {
        // An unset entry, the offer-wall source included, ends loading with an exception. Sources
        // earlier in the list have finished loading by then, and later ones are not started.
        if (!source)
            throw Engine::ArgumentNullException("An advert source of the priority manager is missing", "source");
        co_await source->Load(nullptr);
    }
}

} // namespace Vesk::Adverts
