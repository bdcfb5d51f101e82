#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "purchasing/iap/IOfferConsumer.h"

namespace Vesk::Analytics::Utils
{

/// Logs each use of an offer by the offer consumer on its own object (an offer purchase or exchange button).
class OfferUsedTracking : public Engine::MonoBehaviour
{
public:
    static constexpr const char* OfferConsumedID = "OfferConsumed";

protected:
    /// Follows the consumer on this object; without one, warns once and tracks nothing.
    void Awake() override;
    void OnDestroy() override;

private:
    using OfferConsumedCallback = Purchasing::Display::Buttons::IOfferConsumer::OfferConsumedEvent::Callback;

    void OnOfferConsumed(Purchasing::Display::Buttons::IOfferConsumer* sender,
                         Purchasing::Display::Buttons::OfferConsumedArgs args);
    OfferConsumedCallback Callback();
};

} // namespace Vesk::Analytics::Utils
