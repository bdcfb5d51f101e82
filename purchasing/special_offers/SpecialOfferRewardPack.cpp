/*
 * Holds one running offer, pays out its bundle and tells how often it was bought. The payout goes
 * through the global currency claimer, and the list that fills is handed to the offers manager for
 * its claim window. The bundle has to be set with SetRewardInstance before a grant, as neither the
 * constructor nor the JSON description fills it.
 */
#include "purchasing/special_offers/SpecialOfferRewardPack.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "currency/model/ICurrencyManager.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/object/TypeName.h"
#include "progression/timers/TimerUtils.h"
#include "purchasing/special_offers/ASpecialOffersManager.h"

namespace Vesk::SpecialOffers
{

namespace
{
using Core::GlobalManager::AGame;

// A purchase this recent is still on screen, so it is not counted yet.
constexpr double RECENT_SPECIAL_OFFER_PURCHASE_SECONDS = 90.0;
} // namespace

SpecialOfferRewardPack::SpecialOfferRewardPack(std::string offerID, Engine::Ptr<Localization::LocalizedString> name,
                                               double hourDuration, int percentDiscount)
    : _offerID(std::move(offerID)), _offerName(std::move(name)), _hourDuration(hourDuration),
      _percentDiscount(percentDiscount)
{
}

bool SpecialOfferRewardPack::GrantContent()
{
    const std::string prefix = "[" + Engine::TypeName(typeid(*this)) + "]";
    // The currency manager is checked for presence alone; the claim itself goes through the
    // claimer.
    if (!AGame::Service<CurrencySystem::ICurrencyManager>())
    {
        VDEBUG_LOG_ERROR(prefix + " Cannot find Currency manager service");
        return false;
    }
    const auto claimer = AGame::Service<Rewards::CurrencyRewards::IGlobalCurrencyClaimer>();
    if (!claimer)
    {
        VDEBUG_LOG_ERROR(prefix + " Cannot find IGlobalCurrencyClaimer service");
        return false;
    }
    Engine::Ptr<ASpecialOffersManager::UpdateList> updated;
    // The order matters: a missing bundle never reaches the claimer, and nothing is claimed unless
    // the whole bundle can be.
    if (!_rewardInstance || !claimer->CanBeFullyClaimed(_rewardInstance) ||
        !claimer->TryClaimSilently(_rewardInstance, false, updated))
    {
        VDEBUG_LOG_ERROR(prefix + " Unable to claim entire reward");
        return false;
    }
    // The currencies are already claimed at this point, so a missing manager costs the window and
    // not the grant.
    if (const auto manager = AGame::Service<ASpecialOffersManager>())
        manager->ShowClaimRewardWindow(updated);
    return true;
}

int SpecialOfferRewardPack::GetNumTimesBought() const
{
    const auto manager = AGame::Service<ASpecialOffersManager>();
    if (!manager)
        return 0;
    const int count = manager->GetNumTimesSpecialOfferBought(_offerID);
    Engine::DateTime lastBought;
    // Three purchases with the last one 89 seconds ago give 2, and at exactly 90 seconds they give
    // 3. The check for a count above zero keeps the result from becoming -1.
    if (count > 0 && manager->TryGetSpecialOfferLastBoughtTime(_offerID, lastBought) &&
        Engine::TimeSpans::TotalSeconds(Timer::TimerUtils::Now() - lastBought) < RECENT_SPECIAL_OFFER_PURCHASE_SECONDS)
        return count - 1;
    return count;
}

void SpecialOfferRewardPack::DescribeJson(Serialization::JsonDescription<SpecialOfferRewardPack>& json)
{
    json.Member("ID", &SpecialOfferRewardPack::_offerID);
    json.Member("hrs", &SpecialOfferRewardPack::_hourDuration);
    json.Member("disc", &SpecialOfferRewardPack::_percentDiscount);
}

} // namespace Vesk::SpecialOffers
