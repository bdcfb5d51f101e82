/*
 * Turns the offer wall's balance reports into rewards by comparing each reported total with a
 * shadow pocket that records what was already granted. TryGetRewardDifference comes first: it
 * creates and fills the shadow wallet when needed and computes the new credit. After the grant,
 * ConfirmRewardsAsClaimed claims the same reward into that wallet, which raises the mirrored
 * balance; until then the same report yields the same credit again. With async updates allowed,
 * the class also listens to the advert service, waiting for it if necessary, and passes new credit
 * to the subclass through OnRewardReceived.
 */
#include "adverts/offer_wall/AOfferWallManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "adverts/core/IAds.h"
#include "adverts/offer_wall/OfferWallCurrencyExtensions.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "rewards/core/MultiRewardClaimer.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/currency/CustomWalletRewardClaimer.h"
#include "platform/json/Json.h"

namespace Vesk::Adverts::OfferWallUtils
{

using Vesk::Core::GlobalManager::AGame;

namespace
{

// Kept as a 64-bit value so that the comparisons and differences below are computed without
// narrowing; only the clamped result is cast to an int.
constexpr int64_t OFFER_WALL_INT_POCKET_MAX = std::numeric_limits<int32_t>::max();

// A whole-number shadow pocket holds no more than an int: a larger total counts as that much (logged), so credit
// above it is never granted, and never granted again and again.
int64_t ShadowTotal(const OfferWallCurrencyUpdate& update, const std::string& header, const std::string& walletID)
{
    if (update.Total <= OFFER_WALL_INT_POCKET_MAX)
        return update.Total;
    VDEBUG_LOG_WARNING(header + "The total " + std::to_string(update.Total) + " of '" + update.CurrencyID +
                       "' is more than the shadow wallet '" + walletID + "' holds: credit above " +
                       std::to_string(OFFER_WALL_INT_POCKET_MAX) + " is not granted");
    return OFFER_WALL_INT_POCKET_MAX;
}

// Differences of fractional pockets are whole numbers of the wall's currency; kept inside the 64-bit range.
int64_t OfferWallWholeAmount(double amount)
{
    // Written as a negated comparison so that NaN gives 0 as well, like zero and negative amounts.
    if (!(amount > 0.0))
        return 0;
    // Just below the 64-bit limit of about 9.223e18, because casting a larger double to int64_t is
    // undefined. Smaller amounts lose only their fraction: 12.7 becomes 12.
    constexpr double largest = 9.2e18;
    return static_cast<int64_t>(std::min(std::trunc(amount), largest));
}

// The shadow pocket of a wall's first report holds Total - Change (at least 0), so that exactly the change is new.
void FillShadowPocket(const Engine::Ptr<CurrencySystem::ACurrencyPocket<>>& pocket,
                      const OfferWallCurrencyUpdate& update, const std::string& header, const std::string& walletID)
{
    if (const auto whole = std::dynamic_pointer_cast<CurrencySystem::ACurrencyPocket<int32_t>>(pocket))
    {
        // Total 100 with change 30 starts the pocket at 70, so 30 is new. A change above the
        // total, such as 50 of 20, gives -30 and is raised to 0. The total is capped first:
        // 3000000000 with change 1000000000 starts at 1147483647, which leaves exactly the change
        // up to the cap.
        const int64_t start = ShadowTotal(update, header, walletID) - update.Change;
        whole->Set(static_cast<int32_t>(std::clamp<int64_t>(start, 0, OFFER_WALL_INT_POCKET_MAX)));
        return;
    }
    if (const auto fractional = std::dynamic_pointer_cast<CurrencySystem::ACurrencyPocket<double>>(pocket))
    {
        fractional->Set(std::max(0.0, static_cast<double>(update.Total) - static_cast<double>(update.Change)));
        return;
    }
    // Reached for a pocket of another value type, and for a null pocket too, since both casts then
    // give null.
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.",
                                              "currencyPocket");
}

// A balance is never negative: such a report is malformed and counts for nothing.
bool IsMalformedOfferWallUpdate(const OfferWallCurrencyUpdate& update) { return update.Change < 0 || update.Total < 0; }

// The credit of one update not yet in its shadow pocket.
int64_t ShadowDifference(const Engine::Ptr<CurrencySystem::ACurrencyPocket<>>& pocket,
                         const OfferWallCurrencyUpdate& update, const std::string& header, const std::string& walletID)
{
    // May be negative when the wall reports less than the pocket holds; the caller skips such
    // results.
    if (const auto whole = std::dynamic_pointer_cast<CurrencySystem::ACurrencyPocket<int32_t>>(pocket))
        return ShadowTotal(update, header, walletID) - whole->Value();
    // The pocket's fraction is cut before subtracting: a total of 100 against 70.6 gives 30, not
    // 29.
    if (const auto fractional = std::dynamic_pointer_cast<CurrencySystem::ACurrencyPocket<double>>(pocket))
        return OfferWallWholeAmount(static_cast<double>(update.Total) - std::trunc(fractional->Value()));
    return 0;
}

} // namespace

void AOfferWallManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Read in place, into a list sized first: the database empties a reference there when its asset fails later.
    if (const auto entries = fields.find("_TranslationEntries"); entries != fields.end() && entries->is_array())
        m_TranslationEntries.reserve(m_TranslationEntries.size() + entries->size());
    // Entries are appended to those already in the list, which is why the reserved size counts
    // both.
    context.ReadArray(fields, "_TranslationEntries", [this, &context](const Engine::Json& element, int) {
        CurrencyIDToDefinition& entry = m_TranslationEntries.emplace_back();
        context.Read(element, "_ID", entry.m_ID);
        context.ReadReference(element, "_CurrencyDefinition", entry.m_CurrencyDefinition);
    });
    context.Read(fields, "_CustomWalletID", m_CustomWalletID);
    context.Read(fields, "_AllowAsyncCreditUpdates", m_AllowAsyncCreditUpdates);
    context.ReadPolymorphic(fields, "_CustomWalletRewardClaimer", m_CustomWalletRewardClaimer);
}

Engine::Seq<std::type_index> AOfferWallManager::GetDependencies()
{
    return Engine::Seq<std::type_index>::FromVector({std::type_index(typeid(IAds))});
}

// Returns a reference to the argument itself or to the member, so the result must not be kept
// longer than the argument lives.
const std::string& AOfferWallManager::WalletIDOrDefault(const std::string& customWalletID) const
{
    return customWalletID.empty() ? m_CustomWalletID : customWalletID;
}

// The first entry with the ID wins, and later duplicates are never reached. An unknown ID and an
// entry without a definition both give null, which callers treat as untranslated.
AOfferWallManager::DefinitionPtr AOfferWallManager::TranslateId(const std::string& currencyID)
{
    const auto found =
        std::find_if(m_TranslationEntries.begin(), m_TranslationEntries.end(),
                     [&currencyID](const CurrencyIDToDefinition& entry) { return entry.ID() == currencyID; });
    return found == m_TranslationEntries.end() ? nullptr : found->CurrencyDefinition();
}

bool AOfferWallManager::TryGetRewardDifference(const CurrencyUpdates& updates, RewardPtr& rewardInstance,
                                               const std::string& customWalletID)
{
    rewardInstance = nullptr;
    // Leaves early so that the count comparison at the end cannot succeed with 0 of 0: a true
    // result thus comes with a reward.
    if (updates.empty())
        return false;
    const std::string header = Core::LogHeader::Of(*this);
    Engine::Ptr<CurrencySystem::ICurrencyManager> currencies;
    if (!AGame::TryGetService<CurrencySystem::ICurrencyManager>(currencies))
    {
        VDEBUG_LOG_ERROR(header + "TryGetRewardDifference - ICurrencyManager service not found");
        return false;
    }
    const std::string& walletID = WalletIDOrDefault(customWalletID);
    Engine::Ptr<CurrencySystem::Wallet> wallet;
    // Only the call that creates the wallet fills pockets with Total - Change. A currency that
    // first appears in a later report is compared with whatever its pocket holds then.
    if (!currencies->TryGetCustomWallet(walletID, wallet))
    {
        wallet = currencies->GetOrCreateCustomWallet(walletID);
        // Must precede the loop, which asks for pockets that a new wallet does not have yet.
        // Updates left out of the filling are logged by the second loop.
        wallet->AutoCreatePockets = true;
        for (const OfferWallCurrencyUpdate& update : updates)
            if (const DefinitionPtr currency = TranslateId(update.CurrencyID);
                currency && !IsMalformedOfferWallUpdate(update))
                FillShadowPocket(wallet->GetCurrencyPocket(currency), update, header, walletID);
    }

    Vesk::Rewards::RewardInstanceList produced;
    for (const OfferWallCurrencyUpdate& update : updates)
    {
        const DefinitionPtr currency = TranslateId(update.CurrencyID);
        if (!currency)
        {
            OfferWallCurrencyExtensions::LogUntranslated("OfferWallManager", update.CurrencyID);
            continue;
        }
        if (IsMalformedOfferWallUpdate(update))
        {
            VDEBUG_LOG_ERROR(header + "A report of '" + update.CurrencyID + "' with a negative amount (change " +
                             std::to_string(update.Change) + ", total " + std::to_string(update.Total) +
                             ") grants nothing");
            continue;
        }
        const Engine::Ptr<CurrencySystem::ACurrencyPocket<>> pocket = wallet->GetCurrencyPocket(currency);
        if (!pocket)
            continue;
        // A total of 130 against a pocket of 100 gives 30. An equal or lower total gives no
        // reward, and the pocket is not lowered to match. Pockets are only read here; they rise
        // when the reward is confirmed.
        const int64_t difference = ShadowDifference(pocket, update, header, walletID);
        if (difference <= 0)
            continue;
        if (RewardPtr reward = OfferWallCurrencyExtensions::CreateCurrencyReward(currency, difference))
            produced.push_back(std::move(reward));
    }
    // Stricter than "something is new": with two updates of which one has new credit,
    // rewardInstance is filled but the result is false. Untranslated and malformed updates count
    // against it too.
    const bool everyUpdateGranted = produced.size() == updates.size();
    // A single reward is handed out as it is, several are wrapped into one, and with none
    // rewardInstance stays null.
    if (produced.size() == 1)
        rewardInstance = produced.front();
    else if (!produced.empty())
        rewardInstance = Engine::MakeObject<Vesk::Rewards::MultiRewardInstance>(produced);
    return everyUpdateGranted;
}

bool AOfferWallManager::ConfirmRewardsAsClaimed(const RewardPtr& rewardInstance, const std::string& customWalletID)
{
    const std::string header = Core::LogHeader::Of(*this);
    Engine::Ptr<CurrencySystem::ICurrencyManager> currencies;
    if (!AGame::TryGetService<CurrencySystem::ICurrencyManager>(currencies))
    {
        VDEBUG_LOG_ERROR(header + "ConfirmRewardsAsClaimed - ICurrencyManager service not found");
        return false;
    }
    const std::string& walletID = WalletIDOrDefault(customWalletID);
    // A missing wallet is not created here, because it would lack the starting balances that
    // TryGetRewardDifference fills in.
    if (!currencies->ContainsCustomWallet(walletID))
    {
        VDEBUG_LOG_ERROR(header + "OfferWall CustomWallet does not exist. Call TryGetRewardDifference first");
        return false;
    }
    if (!m_CustomWalletRewardClaimer)
    {
        Engine::Ptr<CurrencySystem::Wallet> wallet;
        currencies->TryGetCustomWallet(walletID, wallet);
        const auto temporary =
            Engine::MakeObject<Vesk::Rewards::CurrencyRewards::CustomWalletRewardClaimer>(wallet, false);
        // Disposed also when the claim throws.
        struct DisposeOnExit
        {
            Vesk::Rewards::CurrencyRewards::CustomWalletRewardClaimer& claimer;
            ~DisposeOnExit() { claimer.Dispose(); }
        } disposeOnExit{*temporary};
        // The result is computed before the guard's destructor runs, so the claimer is disposed
        // only after the claim; being declared later, the guard also goes before the pointer it
        // refers to.
        return Vesk::Rewards::MultiRewardClaimer(temporary).TryClaim(rewardInstance);
    }
    // The claimer answers false when it targets that wallet already: that is no failure here.
    const auto& target = m_CustomWalletRewardClaimer->TargetWallet();
    // The target is compared first, and TrySetWallet runs only for a different wallet. The
    // configured claimer keeps its target between calls, so this has to be checked for each claim.
    const bool targetsWallet =
        (target && target->WalletID() == walletID) || m_CustomWalletRewardClaimer->TrySetWallet(walletID);
    if (!targetsWallet)
    {
        VDEBUG_LOG_ERROR(header + "OfferWall CustomWallet does not exist. Call TryGetRewardDifference first");
        return false;
    }
    return Vesk::Rewards::MultiRewardClaimer(m_CustomWalletRewardClaimer).TryClaim(rewardInstance);
}

void AOfferWallManager::SetAllowAsyncCreditUpdates(bool value)
{
    if (m_AllowAsyncCreditUpdates == value)
        return;
    // Stored before registering, because the callback that waits for the advert service reads this
    // flag to decide whether to subscribe.
    m_AllowAsyncCreditUpdates = value;
    if (value)
        Register();
    else
        Unregister();
}

void AOfferWallManager::Start()
{
    AServiceManager<IOfferWallManager>::Start();
    if (m_AllowAsyncCreditUpdates)
        Register();
}

void AOfferWallManager::OnDestroy()
{
    Unregister();
    AServiceManager<IOfferWallManager>::OnDestroy();
}

void AOfferWallManager::Register()
{
    // A wait already under way is enough. Switching off and on again during it would otherwise add
    // a second callback and, with it, a second subscription.
    if (_adsManagerPromise)
        return;
    Engine::Ptr<IAds> ads;
    if (AGame::TryGetService<IAds>(ads))
    {
        SubscribeTo(ads);
        return;
    }
    // Set before the callback is attached, since the callback clears it; in the reverse order a
    // callback that ran at once would leave it set, and later calls would return early.
    _adsManagerPromise = true;
    const Engine::Weak<AOfferWallManager> self = SharedAs<AOfferWallManager>();
    AGame::WhenService<IAds>()->Then(AGame::ServiceCallback<IAds>([self](Engine::Ptr<IAds> service) {
        const auto manager = self.lock();
        if (!Engine::IsAlive(manager))
            return;
        manager->_adsManagerPromise = false;
        // Unregister does not cancel the wait, so the setting may have been switched off since; it
        // is read again when the service arrives.
        if (manager->m_AllowAsyncCreditUpdates)
            manager->SubscribeTo(service);
    }));
}

void AOfferWallManager::SubscribeTo(const Engine::Ptr<IAds>& ads)
{
    ads->OnOfferWallCurrencyChangeSignal().AddListener(Engine::Signal<CurrencyUpdates, std::string>::Callback::Bind(
        this, &AOfferWallManager::OnOfferWallCurrencyChange));
    // Remembered weakly so that Unregister finds the service that was subscribed to without
    // keeping it alive. If it is gone by then, there is no listener left to remove.
    _subscribedAds = ads;
}

void AOfferWallManager::Unregister()
{
    if (const Engine::Ptr<IAds> ads = _subscribedAds.lock())
        ads->OnOfferWallCurrencyChangeSignal().RemoveListener(
            Engine::Signal<CurrencyUpdates, std::string>::Callback::Bind(
                this, &AOfferWallManager::OnOfferWallCurrencyChange));
    _subscribedAds.reset();
}

// Reports where some update brings no new credit are not passed on. The wallet ID goes along
// because nothing is confirmed here: an override that grants the reward has to confirm it into the
// same wallet, or the next report yields it again.
void AOfferWallManager::OnOfferWallCurrencyChange(const CurrencyUpdates& updates, const std::string& customWalletID)
{
    RewardPtr reward;
    if (TryGetRewardDifference(updates, reward, customWalletID))
        OnRewardReceived(reward, customWalletID);
}

} // namespace Vesk::Adverts::OfferWallUtils
