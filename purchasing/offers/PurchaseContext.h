#pragma once

#include <cstdint>
#include <string>

#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::UniversalOffers::View
{
template <class... T> class AOfferDisplay;
} // namespace Vesk::UniversalOffers::View

namespace Vesk::UniversalOffers
{

class IBaseOffer;

/// Where one purchase attempt stands.
enum class PurchaseState : int32_t
{
    Undefined = 0,
    Pending = 1,
    Success = 2,
    Failed = 3,
};

/// Why a purchase attempt failed.
enum class OfferPurchaseFailureReason : int32_t
{
    None = 0,
    Unknown = 1,
    InsufficientFunds = 2,
    ExistingPurchasePending = 3,
    VideoNotLoaded = 4,
    InvalidOfferType = 5,
    ClaimingRewardFailed = 6,
};

/// What travels through one purchase attempt: where it started, its state, why it failed and the reward granted.
class PurchaseContext final : public Engine::Object
{
public:
    explicit PurchaseContext(std::string locationID) : _LocationID(std::move(locationID)) {}
    PurchaseContext(std::string locationID, const Engine::Ptr<View::AOfferDisplay<>>& offerDisplay)
        : _LocationID(std::move(locationID)), _OfferDisplay(offerDisplay)
    {
    }

    /// A new context of location "Undefined" without a display.
    static Engine::Ptr<PurchaseContext> GetDefaultContext();

    /// Where the purchase started (for advert prices also the advert placement).
    const std::string& LocationID() const { return _LocationID; }
    /// The reward granted, set by the claim step.
    const Engine::Ptr<Rewards::Interface::IRewardInstance>& RewardInstance() const { return _RewardInstance; }
    void SetRewardInstance(Engine::Ptr<Rewards::Interface::IRewardInstance> reward)
    {
        _RewardInstance = std::move(reward);
    }
    PurchaseState State() const { return _State; }
    void SetState(PurchaseState state) { _State = state; }
    /// True when the state is Failed.
    bool HasFailed() const { return _State == PurchaseState::Failed; }
    OfferPurchaseFailureReason FailureReason() const { return _FailureReason; }
    void SetFailureReason(OfferPurchaseFailureReason reason) { _FailureReason = reason; }
    /// The display that started the purchase; none when there was none or it is gone.
    Engine::Ptr<View::AOfferDisplay<>> OfferDisplay() const { return _OfferDisplay.lock(); }

    /// State Failed with that reason.
    void SetFailed(OfferPurchaseFailureReason reason)
    {
        _State = PurchaseState::Failed;
        _FailureReason = reason;
    }

private:
    std::string _LocationID;
    Engine::Ptr<Rewards::Interface::IRewardInstance> _RewardInstance;
    PurchaseState _State = PurchaseState::Undefined;
    OfferPurchaseFailureReason _FailureReason = OfferPurchaseFailureReason::None;
    // Weak: the display is a view that owns its purchases, not the other way round.
    Engine::Weak<View::AOfferDisplay<>> _OfferDisplay;
};

/// An offer and its purchase context, kept by a handler for a purchase that completes later.
class OfferData final
{
public:
    OfferData(Engine::Ptr<IBaseOffer> offerDefinition, Engine::Ptr<PurchaseContext> context)
        : _OfferDefinition(std::move(offerDefinition)), _Context(std::move(context))
    {
    }
    const Engine::Ptr<IBaseOffer>& OfferDefinition() const { return _OfferDefinition; }
    const Engine::Ptr<PurchaseContext>& Context() const { return _Context; }

private:
    Engine::Ptr<IBaseOffer> _OfferDefinition;
    Engine::Ptr<PurchaseContext> _Context;
};

} // namespace Vesk::UniversalOffers
