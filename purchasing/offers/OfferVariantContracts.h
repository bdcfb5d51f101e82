#pragma once

// What the preset providers ask of their variants; the variant classes implement these.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "purchasing/offers/PricingData.h"

namespace Vesk::UniversalOffers::Definitions
{
template <class... T> class ABaseOfferDefinitionProvider;
} // namespace Vesk::UniversalOffers::Definitions

namespace Vesk::UniversalOffers::Variants
{

/// A preset entry of a provider: turns the provider's offer template into an offer definition of its own.
template <class TDefinition> class IBaseOfferVariant
{
public:
    virtual ~IBaseOfferVariant() = default;

    /// The parent offer's ID, "_" and the variant's ID.
    virtual std::string OfferID() const = 0;
    virtual std::string VariantID() const = 0;
    /// The definition the variant built at Enable.
    virtual Engine::Ptr<TDefinition> OfferDefinition() const = 0;
    virtual void Enable(const std::string& baseOfferID, const Engine::Ptr<TDefinition>& offerTemplate,
                        const Engine::Ptr<Definitions::ABaseOfferDefinitionProvider<>>& provider) = 0;
    virtual void Disable() = 0;
    virtual void Reset() = 0;
};

/// A variant that replaces its provider's base offer while it is available.
template <class TDefinition> class IBaseSaleVariant : public virtual IBaseOfferVariant<TDefinition>
{
public:
    virtual bool IsAvailable() const = 0;
    virtual Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const = 0;
    /// The named timer of the sale's running time; none when it has no timer.
    virtual std::optional<std::string> DurationTimerID() const = 0;
    /// Raised when availability may have changed.
    virtual Engine::Signal<>& StateChanged() = 0;
    virtual std::string GetSummary() const = 0;
};

/// A variant that may be bought a limited number of times per period.
template <class TDefinition> class IBasePeriodicOfferVariant : public virtual IBaseOfferVariant<TDefinition>
{
public:
    virtual int32_t UsageCountLimit() const = 0;
    virtual Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const = 0;
    /// The purchases left given the purchases made in the running period.
    virtual int32_t GetRemainingUsagesCount(int32_t currentPurchaseCount) const = 0;
};

} // namespace Vesk::UniversalOffers::Variants
