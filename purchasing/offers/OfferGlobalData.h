#pragma once

#include "data/globaldata/AGlobalDataObject.h"
#include "purchasing/offers/OfferCaches.h"

namespace Vesk::UniversalOffers
{

/// Where the offers' caches are: the watched-advert counters, the instance cache and the periodic purchase counts.
class OfferGlobalData final : public Data::AGlobalDataObject<OfferGlobalData>
{
public:
    using AdWatchedVariable = DataStructures::Variables::AVariable<Engine::Ptr<Utils::OfferAdWatchedData>>;
    using InstanceCacheVariable = DataStructures::Variables::AVariable<Engine::Ptr<Utils::OfferInstanceCacheData>>;

    /// The watched-advert variable as a cache; none when it is not one.
    Engine::Ptr<Utils::IOfferAdWatchedCache> OfferAdWatchedCache() const
    {
        return std::dynamic_pointer_cast<Utils::IOfferAdWatchedCache>(m_AdWatchedCountVariable);
    }
    /// The instance-cache variable as a cache; none when it is not one.
    Engine::Ptr<Utils::IOfferInstanceCache> OfferInstanceCache() const
    {
        return std::dynamic_pointer_cast<Utils::IOfferInstanceCache>(m_OfferInstanceCacheVariable);
    }
    /// The periodic purchase counts.
    Engine::Ptr<Utils::IPeriodicOfferCache> PeriodicOfferCache() const { return m_PeriodicOfferCache; }

    void SetAdWatchedCountVariable(Engine::Ptr<AdWatchedVariable> variable)
    {
        m_AdWatchedCountVariable = std::move(variable);
    }
    void SetOfferInstanceCacheVariable(Engine::Ptr<InstanceCacheVariable> variable)
    {
        m_OfferInstanceCacheVariable = std::move(variable);
    }
    void SetPeriodicOfferCache(Engine::Ptr<Utils::PeriodicOfferCacheVariable> variable)
    {
        m_PeriodicOfferCache = std::move(variable);
    }

    /// Reads "_AdWatchedCountVariable", "_OfferInstanceCacheVariable" and "_PeriodicOfferCache" (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<AdWatchedVariable> m_AdWatchedCountVariable;
    Engine::Ptr<InstanceCacheVariable> m_OfferInstanceCacheVariable;
    Engine::Ptr<Utils::PeriodicOfferCacheVariable> m_PeriodicOfferCache;
};

} // namespace Vesk::UniversalOffers
