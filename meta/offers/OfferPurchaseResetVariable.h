#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/serialization/JsonDescriptionFwd.h"
#include "data/time/UDateTime.h"
#include "data/variables/persistent/APersistentListVariable.h"
#include "utils/fields/AssetValueReading.h"

namespace Cogfront
{

/// When the "purchased" mark of one offer was last reset (UTC).
struct PurchaseResetInfo
{
    PurchaseResetInfo() = default;
    PurchaseResetInfo(std::string offerID, std::optional<Vesk::DataStructures::UDateTime> resetTS)
        : OfferID(std::move(offerID)), ResetTS(resetTS)
    {
    }

    std::string OfferID;
    /// None in an empty record.
    std::optional<Vesk::DataStructures::UDateTime> ResetTS;

    /// Reads an authored initial record: "OfferID".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
    static void DescribeJson(Vesk::Serialization::JsonDescription<PurchaseResetInfo>& json);
};

} // namespace Cogfront

/// An authored initial list of reset records.
template <> struct Vesk::Utils::AssetValueReading<std::vector<Cogfront::PurchaseResetInfo>>
{
    static bool Read(const Engine::Json& fields, std::string_view key, std::vector<Cogfront::PurchaseResetInfo>& out,
                     Engine::AssetLoadContext& context);
};

namespace Cogfront
{

/// The reset times of offers' "purchased" marks by offer ID, in the save tree; one record per offer ID.
class OfferPurchaseResetVariable
    : public Vesk::DataStructures::Variables::PersistentVariables::APersistentListVariable<PurchaseResetInfo>
{
public:
    /// The first record of the offer and its position; false with an empty record and 0 when there is none.
    bool TryGetOfferEntry(const std::string& offerID, PurchaseResetInfo& offerCounter, int& index);
    /// Records a reset now (saved at the end of the frame).
    void RegisterOfferReset(const std::string& offerID);
    /// True with the record's reset time; false with the smallest date without one.
    bool TryGetOfferResetTS(const std::string& offerID, Vesk::DataStructures::UDateTime& resetTS);
};

} // namespace Cogfront
