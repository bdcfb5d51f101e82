/*
 * Runs the life of one special offer at a time: it picks a weighted random pack, starts its timer,
 * opens its window, and ends it by purchase or expiry, after which a cooldown spaces out the next
 * one. The save record holds the active pack, the shown and bought times and the counts from which
 * later weights are computed. The offer timer's state changes drive expiry and cooldown, so they
 * must be listened to while the component is enabled. Most methods accept a missing record or
 * timer and then do nothing or return a neutral value.
 */
#include "purchasing/special_offers/ASpecialOffersManager.h"

#include "core/logging/Debug.h"
#include "data/saving/dirty/IDirtyFlag.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "progression/timers/BaseTimerController.h"
#include "progression/timers/TimerUtils.h"
#include "utils/random/RandomHelper.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::SpecialOffers
{

namespace
{
using Saving::Dirty::DirtyFlag;
using Timer::TimerState;

constexpr double SECONDS_PER_HOUR = 3600.0;

// Adding and removing both build the callback here from the same object and method, so that the
// removal matches the earlier addition.
Engine::Signal<TimerState>::Callback SpecialOfferTimerListener(ASpecialOffersManager* manager,
                                                               void (ASpecialOffersManager::*method)(TimerState))
{
    return Engine::Signal<TimerState>::Callback::Bind(manager, method);
}
} // namespace

void ASpecialOffersManager::OnEnable()
{
    if (!_specialOfferTimer)
        return;
    _specialOfferTimer->SignalOnTimerStateChange().AddListener(
        SpecialOfferTimerListener(this, &ASpecialOffersManager::OnTimerStateChange));
    // Changes made while the component was disabled were not heard, so the present state is
    // handled once now. Handling Expired again is harmless to the counts: the pack is already
    // cleared, so no second expiry is registered.
    OnTimerStateChange(_specialOfferTimer->State());
}

void ASpecialOffersManager::OnDisable()
{
    if (_specialOfferTimer)
        _specialOfferTimer->SignalOnTimerStateChange().RemoveListener(
            SpecialOfferTimerListener(this, &ASpecialOffersManager::OnTimerStateChange));
}

void ASpecialOffersManager::OnTimerStateChange(TimerState newState)
{
    switch (newState)
    {
    case TimerState::Running:
        // Offer and cooldown are not meant to run together; a cooldown left over is ended in
        // favour of the new offer.
        if (_specialOfferCooldownTimer && _specialOfferCooldownTimer->State() == TimerState::Running)
        {
            VDEBUG_LOG_ERROR_FORMAT("[SpecialOfferManager] Cooldown timer still had {0} seconds left when new offer "
                                    "started!",
                                    _specialOfferCooldownTimer->GetRemainingTime());
            _specialOfferCooldownTimer->ExpireTimer(true, false);
            MarkDirty(DirtyFlag::OnEndOfFrame);
        }
        return;
    case TimerState::Expired:
        if (auto* record = SpecialOffersSO())
        {
            // The expiry is counted before the pack is cleared, because the ID comes from the
            // pack. A purchase clears the pack first, so an expiry handled after that counts
            // nothing.
            if (const auto pack = record->ActiveRewardPack())
                record->RegisterSpecialOfferExpired(pack->OfferID());
            record->SetActiveRewardPack(nullptr);
        }
        StartCooldown();
        MarkDirty(DirtyFlag::OnEndOfFrame);
        return;
    case TimerState::Undefined:
    case TimerState::NotRunning:
    case TimerState::Paused:
        return;
    }
    // Every known state returns above, so this is reached only by a value outside the enumeration.
    throw Engine::ArgumentOutOfRangeException("newState");
}

Engine::Ptr<View::WindowDetail> ASpecialOffersManager::TryStartOrShowOffer()
{
    if (!IsOfferTimerRunning())
        return TryStartOffer();
    const auto pack = GetActiveOffer();
    // The timer runs but no pack can be restored, so the offer is ended. Nothing new starts in
    // this call; a later one can go through TryStartOffer.
    if (!pack)
    {
        _specialOfferTimer->ExpireTimer(true, false);
        return nullptr;
    }
    Engine::DateTime lastShown;
    // An offer with no recorded time is shown without delay. With a delay of 2 hours and a last
    // time of 11:00, a call at 12:30 returns nullptr and one at 13:00 opens the window.
    if (TryGetSpecialOfferLastShownTime(pack->OfferID(), lastShown) &&
        Timer::TimerUtils::Now() < lastShown + Engine::TimeSpans::FromHours(MinShowDelayHours()))
        return nullptr;
    return ShowActiveOffer();
}

Engine::Ptr<View::WindowDetail> ASpecialOffersManager::TryStartOffer()
{
    if (!IsGlobalConditionMet() || IsOfferTimerRunning() || !_specialOfferTimer)
        return nullptr;
    // With no offer shown so far the next time is the minimum date, so the first offer is not held
    // back.
    if (GetNextSpecialOfferTime() > Timer::TimerUtils::Now())
        return nullptr;
    const auto pack = ChooseNewActiveOffer();
    if (!pack)
        return nullptr;
    // The pack is already in the record when the timer starts, so listeners to the Running state
    // can find it. A duration of 2 hours gives 7200 seconds.
    _specialOfferTimer->StartTimer(pack->HourDuration() * SECONDS_PER_HOUR, pack->OfferID());
    // The offer is running by now, so a nullptr from here means only that no window opened, not
    // that no offer started.
    return DisplayOffer(pack);
}

Engine::Ptr<View::WindowDetail>
ASpecialOffersManager::DisplayOffer(const Engine::Ptr<ISpecialOfferRewardPack>& newActiveOffer)
{
    return OpenOfferWindow(newActiveOffer);
}

Engine::Ptr<View::WindowDetail> ASpecialOffersManager::ShowActiveOffer()
{
    const auto pack = GetActiveOffer();
    return pack ? OpenOfferWindow(pack) : nullptr;
}

Engine::Ptr<View::WindowDetail>
ASpecialOffersManager::OpenOfferWindow(const Engine::Ptr<ISpecialOfferRewardPack>& pack) const
{
    const auto windows = Core::GlobalManager::AGame::Service<View::WindowManager>();
    if (!windows)
        return nullptr;
    return windows->OpenWindowOnRoot(SpecialOfferWindow, Engine::Any(pack));
}

// Returns the active pack with a usable reward bundle, or nullptr. Despite being const it can
// change the record: a pack without its bundle is replaced by a new one built from the definition
// with the same ID, so callers should use the returned pointer and not one they kept.
Engine::Ptr<ISpecialOfferRewardPack> ASpecialOffersManager::GetActiveOffer() const
{
    auto* record = SpecialOffersSO();
    auto pack = record ? record->ActiveRewardPack() : nullptr;
    if (!pack || pack->RewardInstance())
        return pack;
    // A pack read back from the save: its bundle comes from its definition again.
    Engine::Ptr<ISpecialOfferDefinition> definition;
    auto restored = TryGetOfferByID(pack->OfferID(), definition) ? definition->CreateSpecialOfferPack() : nullptr;
    if (!restored || !restored->RewardInstance())
        VDEBUG_LOG_WARNING_FORMAT("[SpecialOfferManager] The saved special offer {0} has no definition with a "
                                  "bundle any more; it is dropped",
                                  pack->OfferID());
    // A restored pack counts only when it has a bundle; otherwise the record is cleared, and later
    // calls return nullptr early without repeating the warning.
    record->SetActiveRewardPack(restored && restored->RewardInstance() ? restored : nullptr);
    return record->ActiveRewardPack();
}

bool ASpecialOffersManager::IsOfferTimerRunning() const
{
    return _specialOfferTimer && _specialOfferTimer->State() == TimerState::Running;
}

Engine::DateTime ASpecialOffersManager::GetNextSpecialOfferTime() const
{
    const auto* record = SpecialOffersSO();
    const auto lastShown = record ? record->LastShownSpecialOfferTime() : std::nullopt;
    if (!lastShown)
        return Engine::DateTime::MinValue();
    // The delay runs from the last showing, not from the end of the offer.
    return *lastShown + Engine::TimeSpans::FromHours(MinDelayHours());
}

void ASpecialOffersManager::StartCooldown()
{
    const auto next = GetNextSpecialOfferTime();
    const auto now = Timer::TimerUtils::Now();
    // Only the rest of the delay is waited for. With a delay of 24 hours and an offer shown 10
    // hours ago, the cooldown lasts 14 hours, or 50400 seconds; if the delay has already passed,
    // none starts.
    if (_specialOfferCooldownTimer && next > now)
        _specialOfferCooldownTimer->StartTimer(Engine::TimeSpans::TotalSeconds(next - now));
}

// Picks and records the next offer but starts no timer; TryStartOffer does that. It returns
// nullptr when no offer is eligible, the draw yields no index or the definition creates no pack,
// and the record is unchanged in these cases.
Engine::Ptr<ISpecialOfferRewardPack> ASpecialOffersManager::ChooseNewActiveOffer()
{
    std::vector<float> weights;
    auto* record = SpecialOffersSO();
    if (!record || !GetOfferWeights(weights))
        return nullptr;
    const int index = Utils::Helpers::Random::RandomHelper::RandomWeighted(std::span<const float>(weights));
    if (index < 0)
        return nullptr;
    // The weights have one slot per definition, empty ones included, so the drawn index can be
    // used directly.
    const auto& definition = SpecialOfferGenerators()[static_cast<size_t>(index)];
    auto pack = definition->CreateSpecialOfferPack();
    if (!pack)
        return nullptr;
    record->SetActiveRewardPack(pack);
    RegisterSpecialOfferShown(definition->OfferID());
    return pack;
}

// The caller must pass a valid index whose definition is not null, as GetOfferWeights does.
double ASpecialOffersManager::GetOfferSuccessRate(size_t offerIndex) const
{
    const auto& id = SpecialOfferGenerators()[offerIndex]->OfferID();
    const auto* record = SpecialOffersSO();
    const int bought = record ? record->GetNumTimesSpecialOfferBought(id) : 0;
    const int expired = record ? record->GetNumTimesSpecialOfferExpired(id) : 0;
    // An offer that never expired rates 1.0 even if it was never bought, which gives new offers a
    // chance and avoids dividing zero by zero. One purchase and three expiries give 1 / 4 = 0.25.
    return expired == 0 ? 1.0 : static_cast<double>(bought) / (bought + expired);
}

int ASpecialOffersManager::GetHighestShownOfferIndex() const
{
    const auto& definitions = SpecialOfferGenerators();
    Engine::DateTime time;
    for (int index = static_cast<int>(definitions.size()) - 1; index >= 0; --index)
        if (definitions[static_cast<size_t>(index)] &&
            TryGetSpecialOfferLastShownTime(definitions[static_cast<size_t>(index)]->OfferID(), time))
            return index;
    // With -1 the limit of one above the highest index becomes 0, so a new player can get only the
    // first offer.
    return -1;
}

int ASpecialOffersManager::GetHighestBoughtOfferIndex() const
{
    const auto& definitions = SpecialOfferGenerators();
    Engine::DateTime time;
    for (int index = static_cast<int>(definitions.size()) - 1; index >= 0; --index)
        if (definitions[static_cast<size_t>(index)] &&
            TryGetSpecialOfferLastBoughtTime(definitions[static_cast<size_t>(index)]->OfferID(), time))
            return index;
    return -1;
}

// Fills one weight per definition and tells whether any offer is eligible. Going from the highest
// index down, an offer must be available, at most one step above both the highest shown and the
// highest bought, and have a better rate than the eligible ones above it. With rates 0.25, 0.5 and
// 0.5 at indexes 2, 1 and 0, the weights are 0.75, 1.0 and 0: index 0 is not strictly better than
// index 1.
bool ASpecialOffersManager::GetOfferWeights(std::vector<float>& weights)
{
    const auto& definitions = SpecialOfferGenerators();
    weights.assign(definitions.size(), 0.0f);
    std::vector<double> rates(definitions.size(), 0.0);
    const int highestShown = GetHighestShownOfferIndex();
    const int highestBought = GetHighestBoughtOfferIndex();
    double best = -1.0;
    bool any = false;
    for (int index = static_cast<int>(definitions.size()) - 1; index >= 0; --index)
    {
        const auto slot = static_cast<size_t>(index);
        if (!definitions[slot])
            continue;
        const double rate = GetOfferSuccessRate(slot);
        // The rate is stored before the checks, so the log also shows the offers that were passed
        // over.
        rates[slot] = rate;
        if (!definitions[slot]->IsAvailable() || index > highestShown + 1 || rate <= best || index > highestBought + 1)
            continue;
        any = true;
        // A rate of 0 means at least one expiry and no purchase. The weight shrinks with each
        // expiry but stays above zero: 2/3 after one, 0.5 after two. best is left as it is, so
        // lower offers are not shut out by it.
        if (rate <= 0.0)
        {
            // The record exists here, since without one the rate would have been 1.0.
            const int expired = SpecialOffersSO()->GetNumTimesSpecialOfferExpired(definitions[slot]->OfferID());
            weights[slot] = static_cast<float>(2.0 / (expired + 2.0));
            continue;
        }
        // Later offers weigh more at the same rate, because the position multiplies it.
        weights[slot] = static_cast<float>((index + 1) * rate);
        best = rate;
    }
    LogSpecialOffersData(weights, rates);
    return any;
}

void ASpecialOffersManager::OnSpecialOfferBought(const Engine::Ptr<ISpecialOfferRewardPack>& specialOffer,
                                                 const Engine::Ptr<Engine::Purchasing::Product>& product)
{
    static_cast<void>(product);
    // The pack is cleared first and without counting an expiry, even when specialOffer is null.
    if (auto* record = SpecialOffersSO())
        record->SetActiveRewardPack(nullptr);
    ClearPauseData();
    if (specialOffer)
    {
        // Registered before StartCooldown, which works from the last shown time in the record.
        RegisterSpecialOfferShown(specialOffer->OfferID());
        RegisterSpecialOfferBought(specialOffer->OfferID());
    }
    StartCooldown();
}

bool ASpecialOffersManager::GrantActiveOfferRewards()
{
    const auto pack = GetActiveOffer();
    if (!pack)
        return false;
    // Ending the timer can clear the pack in the record through OnTimerStateChange; the local
    // pointer keeps it for the grant below.
    if (_specialOfferTimer)
        _specialOfferTimer->ExpireTimer(true, false);
    return pack->GrantContent();
}

bool ASpecialOffersManager::GrantOfferRewards(const std::string& productID)
{
    // Only a purchase of the active offer ends the timer. Any other product gets a new pack from
    // its definition and leaves the running offer as it is.
    if (const auto active = GetActiveOffer(); active && active->OfferID() == productID)
        return GrantActiveOfferRewards();
    Engine::Ptr<ISpecialOfferDefinition> definition;
    const auto pack = TryGetOfferByID(productID, definition) ? definition->CreateSpecialOfferPack() : nullptr;
    if (!pack)
    {
        VDEBUG_LOG_ERROR_FORMAT("[SpecialOfferManager] No special offer can be granted for product {0}; the purchase "
                                "stays pending",
                                productID);
        return false;
    }
    return pack->GrantContent();
}

void ASpecialOffersManager::PauseTimer()
{
    if (IsOfferTimerRunning())
        _specialOfferTimer->PauseIfRunning();
}

void ASpecialOffersManager::ResumeTimer()
{
    if (_specialOfferTimer && _specialOfferTimer->IsPaused())
        _specialOfferTimer->Unpause();
}

// Removes a paused timer but not a running one. After a purchase this keeps ResumeTimer from
// waking the timer of an offer whose pack is gone.
void ASpecialOffersManager::ClearPauseData()
{
    if (_specialOfferTimer && _specialOfferTimer->IsPaused())
        _specialOfferTimer->RemoveActiveTimer();
}

void ASpecialOffersManager::RegisterSpecialOfferShown(const std::string& offerId)
{
    if (auto* record = SpecialOffersSO())
        record->RegisterSpecialOfferShown(offerId);
    MarkDirty(DirtyFlag::OnEndOfFrame);
}

void ASpecialOffersManager::RegisterSpecialOfferBought(const std::string& offerId)
{
    if (auto* record = SpecialOffersSO())
        record->RegisterSpecialOfferBought(offerId);
    MarkDirty(DirtyFlag::OnEndOfFrame);
}

bool ASpecialOffersManager::TryGetOfferByID(const std::string& id,
                                            Engine::Ptr<ISpecialOfferDefinition>& definition) const
{
    // Empty slots are skipped, and the first match wins if two definitions share an ID. On failure
    // the output is reset, so no earlier value lingers.
    for (const auto& candidate : SpecialOfferGenerators())
        if (candidate && candidate->OfferID() == id)
        {
            definition = candidate;
            return true;
        }
    definition = nullptr;
    return false;
}

int ASpecialOffersManager::GetNumTimesSpecialOfferBought(const std::string& offerId) const
{
    const auto* record = SpecialOffersSO();
    return record ? record->GetNumTimesSpecialOfferBought(offerId) : 0;
}

int ASpecialOffersManager::GetTotalTimesSpecialOfferBought() const
{
    const auto* record = SpecialOffersSO();
    return record ? record->GetTotalTimesSpecialOfferBought() : 0;
}

// Returns false when there is no record, and then time is not written.
bool ASpecialOffersManager::TryGetSpecialOfferLastBoughtTime(const std::string& offerId, Engine::DateTime& time) const
{
    const auto* record = SpecialOffersSO();
    return record && record->TryGetSpecialOfferLastBoughtTime(offerId, time);
}

bool ASpecialOffersManager::TryGetSpecialOfferLastShownTime(const std::string& offerId, Engine::DateTime& time) const
{
    const auto* record = SpecialOffersSO();
    return record && record->TryGetSpecialOfferLastShownTime(offerId, time);
}

// The two overloads open the same window with different payload types, so the window has to tell
// an update list from a reward instance.
void ASpecialOffersManager::ShowClaimRewardWindow(const Engine::Ptr<UpdateList>& updateCurrencyDisplayValues)
{
    if (const auto windows = Core::GlobalManager::AGame::Service<View::WindowManager>())
        windows->OpenWindowOnRoot(ClaimRewardWindow, Engine::Any(updateCurrencyDisplayValues));
}

void ASpecialOffersManager::ShowClaimRewardWindow(const Engine::Ptr<Rewards::Interface::IRewardInstance>& reward)
{
    if (const auto windows = Core::GlobalManager::AGame::Service<View::WindowManager>())
        windows->OpenWindowOnRoot(ClaimRewardWindow, Engine::Any(reward));
}

void ASpecialOffersManager::ResetAll()
{
    if (auto* record = SpecialOffersSO())
        record->WipeData();
    MarkDirty(DirtyFlag::Immediate);
    // The offer timer comes first: its expiry can start a cooldown through OnTimerStateChange,
    // which the second round then ends.
    for (const auto& timer : {_specialOfferTimer, _specialOfferCooldownTimer})
        if (timer)
            timer->ExpireTimer(true, false);
}

// This is const because it marks the root save object and not the manager; without a root nothing
// is marked.
void ASpecialOffersManager::MarkDirty(DirtyFlag flag) const
{
    if (auto* root = RootSaveObject())
        root->SetDirty(flag);
}

void ASpecialOffersManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "SpecialOfferWindow", SpecialOfferWindow);
    context.ReadReference(fields, "ClaimRewardWindow", ClaimRewardWindow);
}

} // namespace Vesk::SpecialOffers
