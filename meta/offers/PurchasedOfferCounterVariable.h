#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/saving/dirty/DirtyFlag.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "data/time/UDateTime.h"
#include "data/variables/persistent/APersistentListVariable.h"
#include "utils/fields/AssetValueReading.h"

namespace Cogfront
{

/// How often one offer was bought and when it was bought last (UTC).
struct PurchasedOfferCounter
{
    PurchasedOfferCounter() = default;
    PurchasedOfferCounter(std::string offerID, int32_t purchaseCount,
                          std::optional<Vesk::DataStructures::UDateTime> lastPurchaseTimeStamp)
        : OfferID(std::move(offerID)), PurchaseCount(purchaseCount), LastPurchaseTimeStamp(lastPurchaseTimeStamp)
    {
    }

    std::string OfferID;
    int32_t PurchaseCount = 0;
    /// None when the record was never stamped.
    std::optional<Vesk::DataStructures::UDateTime> LastPurchaseTimeStamp;

    /// Reads an authored initial record: "OfferID" and "PurchaseCount".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
    static void DescribeJson(Vesk::Serialization::JsonDescription<PurchasedOfferCounter>& json);
};

} // namespace Cogfront

/// An authored initial list of purchase records.
template <> struct Vesk::Utils::AssetValueReading<std::vector<Cogfront::PurchasedOfferCounter>>
{
    static bool Read(const Engine::Json& fields, std::string_view key,
                     std::vector<Cogfront::PurchasedOfferCounter>& out, Engine::AssetLoadContext& context);
};

namespace Cogfront
{

/// The purchase counts of offers by offer ID, in the save tree. At most one record per offer ID is ever written;
/// a save that holds more is read through its first one.
class PurchasedOfferCounterVariable
    : public Vesk::DataStructures::Variables::PersistentVariables::APersistentListVariable<PurchasedOfferCounter>
{
public:
    using DirtyFlag = Vesk::Saving::Dirty::DirtyFlag;

    /// The first record of the offer and its position; false with an empty record and 0 when there is none.
    bool TryGetOfferEntry(const std::string& offerID, PurchasedOfferCounter& offerCounter, int& index);
    /// Counts one purchase now: the count goes up by one and the record is stamped with the current UTC time.
    void RegisterOfferPurchased(const std::string& offerID, DirtyFlag dirtyFlag);
    /// Overwrites the count; an existing record keeps its time, a new one is stamped now.
    void SetOfferPurchasedCount(const std::string& offerID, int32_t purchaseCount, DirtyFlag dirtyFlag);
    /// A record exists and counts more than 0.
    bool IsOfferPurchased(const std::string& offerID);
    /// The record's count; 0 without one.
    int32_t OfferPurchasedCount(const std::string& offerID);
    /// True with the record's time (the smallest date when it has none); false with the largest date without one.
    bool TryGetLastOfferPurchasedTimestamp(const std::string& offerID,
                                           Vesk::DataStructures::UDateTime& lastPurchasedTS);
};

} // namespace Cogfront
