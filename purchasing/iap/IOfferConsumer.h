#pragma once

#include <string>

#include "platform/signals/Signal.h"

namespace Vesk::Purchasing::Display::Buttons
{

/// What an offer-consumed event tells: the offer's id.
class OfferConsumedArgs
{
public:
    explicit OfferConsumedArgs(std::string offerID) : OfferID(std::move(offerID)) {}
    std::string OfferID;
};

/// Something that uses up offers; the game's offer-usage analytics listen to it.
class IOfferConsumer
{
public:
    using OfferConsumedEvent = Engine::Signal<IOfferConsumer*, OfferConsumedArgs>;

    virtual ~IOfferConsumer() = default;
    /// Raised with the consumer and the offer when an offer was bought.
    virtual OfferConsumedEvent& OnOfferConsumedEvent() = 0;
};

} // namespace Vesk::Purchasing::Display::Buttons
