#pragma once

// The offer state kept outside the definitions: watched-advert counts and cached offer instances in the preference
// store (each saved at once on every change), and per-offer purchase counts in the save tree.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/saving/dirty/DirtyFlag.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "data/time/UDateTime.h"
#include "data/variables/persistent/APersistentListVariable.h"
#include "data/variables/preferences/APlayerPrefsVariable.h"
#include "purchasing/offers/IBaseOffer.h"
#include "utils/fields/AssetValueReading.h"

namespace Vesk::UniversalOffers::Utils
{

using Saving::Dirty::DirtyFlag;

/// One offer's watched-advert count.
struct AdWatchedData
{
    AdWatchedData() = default;
    AdWatchedData(std::string offerId, int32_t count) : _OfferId(std::move(offerId)), Count(count) {}

    std::string _OfferId;
    int32_t Count = 0;

    static void DescribeJson(Serialization::JsonDescription<AdWatchedData>& json);
};

/// The watched-advert counts ("d"), at most one entry per offer ID.
class OfferAdWatchedData final : public Engine::Object
{
public:
    /// The first matching entry's count; 0 without one.
    int32_t GetWatchedCount(const std::string& offerID) const;
    /// Sets the first matching entry's count, or appends an entry with it.
    void SetWatchedCount(const std::string& offerID, int32_t newValue);
    /// Adds 1 to the first matching entry, or appends one with 1.
    void IncrementWatchedCount(const std::string& offerID);
    /// Removes the first matching entry.
    void ResetWatchedCount(const std::string& offerID);

    const std::vector<AdWatchedData>& Data() const { return _Data; }

    static void DescribeJson(Serialization::JsonDescription<OfferAdWatchedData>& json);

private:
    std::vector<AdWatchedData> _Data;
};

/// The watched-advert counters as the advert handler and displays use them.
class IOfferAdWatchedCache
{
public:
    virtual ~IOfferAdWatchedCache() = default;
    virtual int32_t GetWatchedCount(const std::string& offerID) = 0;
    virtual void SetWatchedCount(const std::string& offerID, int32_t newValue) = 0;
    virtual void ResetWatchedCount(const std::string& offerID) = 0;
    virtual void IncrementWatchedCount(const std::string& offerID) = 0;
};

/// The watched-advert counters in the preference store, saved at once after every change. Unreadable stored text
/// reads as empty counters, with a warning naming the key; the next change overwrites it.
class OfferAdWatchedPlayerPrefsVariable final
    : public DataStructures::Variables::PersistentVariables::APlayerPrefsVariable<Engine::Ptr<OfferAdWatchedData>>,
      public IOfferAdWatchedCache
{
public:
    void SaveValue() override;
    Engine::Ptr<OfferAdWatchedData> LoadValue() override;

    int32_t GetWatchedCount(const std::string& offerID) override;
    void SetWatchedCount(const std::string& offerID, int32_t newValue) override;
    void ResetWatchedCount(const std::string& offerID) override;
    void IncrementWatchedCount(const std::string& offerID) override;

private:
    // The current value, made empty when there is none.
    Engine::Ptr<OfferAdWatchedData> Counters();
};

/// Offer instances by offer ID ("data"); a new object has no dictionary.
class OfferInstanceCacheData final : public Engine::Object
{
public:
    using InstancePtr = Engine::Ptr<IBaseOfferInstance>;
    using Dictionary = std::map<std::string, InstancePtr>;

    const std::optional<Dictionary>& Data() const { return _Data; }
    /// Copies the entries into a new dictionary.
    void SetData(const Dictionary& data) { _Data = data; }
    std::optional<Dictionary>& MutableData() { return _Data; }

    static void DescribeJson(Serialization::JsonDescription<OfferInstanceCacheData>& json);

private:
    std::optional<Dictionary> _Data;
};

/// The cached offer instances as the store listener reads them.
class IOfferInstanceCache
{
public:
    using InstancePtr = Engine::Ptr<IBaseOfferInstance>;
    virtual ~IOfferInstanceCache() = default;
    virtual bool TryGetInstance(const std::string& offerID, InstancePtr& instance) = 0;
    virtual void SetInstance(const std::string& offerID, const InstancePtr& instance) = 0;
    virtual void ClearInstance(const std::string& offerID) = 0;

    /// The cached instance when there is one and it is a T; false and none otherwise.
    template <class T> bool TryGetInstance(const std::string& offerID, Engine::Ptr<T>& instance)
    {
        InstancePtr found;
        instance = TryGetInstance(offerID, found) ? std::dynamic_pointer_cast<T>(found) : nullptr;
        return instance != nullptr;
    }
};

/// The offer instances in the preference store, each written with its concrete type and saved at once after every
/// change. A stored entry whose type no longer resolves through the type registry is left out with a warning;
/// unreadable text reads as no dictionary, with a warning naming the key.
class OfferInstanceCachePlayerPrefsVariable final
    : public DataStructures::Variables::PersistentVariables::APlayerPrefsVariable<Engine::Ptr<OfferInstanceCacheData>>,
      public IOfferInstanceCache
{
public:
    using IOfferInstanceCache::TryGetInstance;

    void SaveValue() override;
    Engine::Ptr<OfferInstanceCacheData> LoadValue() override;

    bool TryGetInstance(const std::string& offerID, InstancePtr& instance) override;
    void SetInstance(const std::string& offerID, const InstancePtr& instance) override;
    void ClearInstance(const std::string& offerID) override;

private:
    Engine::Ptr<OfferInstanceCacheData> Cache();
};

/// How often one offer was bought and when last.
struct PurchasedOfferCounter
{
    PurchasedOfferCounter() = default;
    PurchasedOfferCounter(std::string offerID, int32_t purchaseCount, DataStructures::UDateTime lastPurchaseTimeStamp)
        : OfferID(std::move(offerID)), PurchaseCount(purchaseCount), LastPurchaseTimeStamp(lastPurchaseTimeStamp)
    {
    }

    std::string OfferID;
    int32_t PurchaseCount = 0;
    DataStructures::UDateTime LastPurchaseTimeStamp;

    /// Reads "ID" and "Count" of an authored initial entry.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
    static void DescribeJson(Serialization::JsonDescription<PurchasedOfferCounter>& json);
};

} // namespace Vesk::UniversalOffers::Utils

/// An authored initial list of purchase counts: an array of {"ID", "Count"}.
template <> struct Vesk::Utils::AssetValueReading<std::vector<Vesk::UniversalOffers::Utils::PurchasedOfferCounter>>
{
    static bool Read(const Engine::Json& fields, std::string_view key,
                     std::vector<Vesk::UniversalOffers::Utils::PurchasedOfferCounter>& out,
                     Engine::AssetLoadContext& context);
};

namespace Vesk::UniversalOffers::Utils
{

/// The purchase counts as the periodic providers use them.
class IPeriodicOfferCache
{
public:
    virtual ~IPeriodicOfferCache() = default;
    virtual void RegisterOfferPurchased(const std::string& offerID, DirtyFlag urgency) = 0;
    virtual void SetOfferPurchasedCount(const std::string& offerID, int32_t purchaseCount, DirtyFlag urgency) = 0;
    virtual int32_t GetOfferPurchasedCount(const std::string& offerID) = 0;
    virtual bool IsOfferPurchased(const std::string& offerID) = 0;
    virtual bool TryGetLastOfferPurchasedTimestamp(const std::string& offerID, DataStructures::UDateTime& time) = 0;
};

/// The purchase counts in the save tree, saved with the urgency each caller gives.
class PeriodicOfferCacheVariable final
    : public DataStructures::Variables::PersistentVariables::APersistentListVariable<PurchasedOfferCounter>,
      public IPeriodicOfferCache
{
public:
    void RegisterOfferPurchased(const std::string& offerID, DirtyFlag urgency) override;
    void SetOfferPurchasedCount(const std::string& offerID, int32_t purchaseCount, DirtyFlag urgency) override;
    int32_t GetOfferPurchasedCount(const std::string& offerID) override;
    bool IsOfferPurchased(const std::string& offerID) override;
    bool TryGetLastOfferPurchasedTimestamp(const std::string& offerID, DataStructures::UDateTime& time) override;

private:
    // The saved list, created when missing; none without a save object.
    std::vector<PurchasedOfferCounter>* Counters();
    PurchasedOfferCounter* Find(const std::string& offerID);
};

} // namespace Vesk::UniversalOffers::Utils
