/*
 * Keeps three records by offer ID: watched-advert counts, cached offer instances and purchase
 * counts. The first two sit as one object behind a preference variable: a private accessor
 * supplies the object, a public method changes it in place, and SaveValue then writes the whole of
 * it as JSON text. Loading that text falls back to an empty object on a JSON error. Purchase
 * counts live in a list inside a save object instead, where a change marks the variable dirty with
 * the caller's urgency. The list code searches before it appends, which keeps it from adding a
 * second entry for an ID.
 */
#include "purchasing/offers/OfferCaches.h"

#include <algorithm>
#include <exception>

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "data/saving/JsonDataStorageUtils.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/time/DateTime.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::UniversalOffers::Utils
{

namespace StorageUtils = Saving::JsonDataStorageUtils;

void AdWatchedData::DescribeJson(Serialization::JsonDescription<AdWatchedData>& json)
{
    json.Member("id", &AdWatchedData::_OfferId);
    json.Member("c", &AdWatchedData::Count);
}

namespace
{
// A template so that the const getter and the changing methods share one search; the pointer is
// const when the list is. It points into the vector, so appending or erasing can leave it
// dangling: use it before the list changes.
template <class List> auto* FindWatched(List& data, const std::string& offerID)
{
    const auto entry = std::find_if(data.begin(), data.end(),
                                    [&offerID](const AdWatchedData& item) { return item._OfferId == offerID; });
    return entry == data.end() ? nullptr : &*entry;
}
} // namespace

int32_t OfferAdWatchedData::GetWatchedCount(const std::string& offerID) const
{
    const AdWatchedData* entry = FindWatched(_Data, offerID);
    return entry ? entry->Count : 0;
}

void OfferAdWatchedData::SetWatchedCount(const std::string& offerID, int32_t newValue)
{
    if (AdWatchedData* entry = FindWatched(_Data, offerID))
        entry->Count = newValue;
    else
        _Data.emplace_back(offerID, newValue);
}

void OfferAdWatchedData::IncrementWatchedCount(const std::string& offerID)
{
    if (AdWatchedData* entry = FindWatched(_Data, offerID))
        ++entry->Count;
    else
        _Data.emplace_back(offerID, 1);
}

// Erases the entry instead of storing 0, which reads the same because a missing entry counts as 0.
// With an advert count of 3, the third video brings the entry to 3, the purchase step resets it,
// and the next video appends a new entry with 1.
void OfferAdWatchedData::ResetWatchedCount(const std::string& offerID)
{
    const auto entry = std::find_if(_Data.begin(), _Data.end(),
                                    [&offerID](const AdWatchedData& item) { return item._OfferId == offerID; });
    if (entry != _Data.end())
        _Data.erase(entry);
}

void OfferAdWatchedData::DescribeJson(Serialization::JsonDescription<OfferAdWatchedData>& json)
{
    json.Member("d", &OfferAdWatchedData::_Data).Replace();
}

// Goes through Counters(), so saving without a value writes an empty object, not null.
void OfferAdWatchedPlayerPrefsVariable::SaveValue() { WriteEntry(StorageUtils::Serialize(Counters())); }

Engine::Ptr<OfferAdWatchedData> OfferAdWatchedPlayerPrefsVariable::LoadValue()
{
    const std::string text = Preferences()->GetString(SaveID());
    try
    {
        Engine::Ptr<OfferAdWatchedData> data;
        // Text that yields no object without throwing skips the warning below and ends in the same
        // empty result.
        if (StorageUtils::TryDeserialize(text, data) && data)
            return data;
    }
    catch (const Engine::JsonException& error)
    {
        VDEBUG_LOG_WARNING(LogHeader() + "Unreadable watched-advert counts, starting empty: " + error.what());
    }
    return Engine::MakeObject<OfferAdWatchedData>();
}

// Callers change the returned object in place, which does not pass through SetValue, so each
// changing method has to call SaveValue itself afterwards.
Engine::Ptr<OfferAdWatchedData> OfferAdWatchedPlayerPrefsVariable::Counters()
{
    if (!Value())
        SetValue(Engine::MakeObject<OfferAdWatchedData>());
    return Value();
}

int32_t OfferAdWatchedPlayerPrefsVariable::GetWatchedCount(const std::string& offerID)
{
    return Counters()->GetWatchedCount(offerID);
}

void OfferAdWatchedPlayerPrefsVariable::SetWatchedCount(const std::string& offerID, int32_t newValue)
{
    Counters()->SetWatchedCount(offerID, newValue);
    SaveValue();
}

void OfferAdWatchedPlayerPrefsVariable::ResetWatchedCount(const std::string& offerID)
{
    Counters()->ResetWatchedCount(offerID);
    SaveValue();
}

void OfferAdWatchedPlayerPrefsVariable::IncrementWatchedCount(const std::string& offerID)
{
    Counters()->IncrementWatchedCount(offerID);
    SaveValue();
}

void OfferInstanceCacheData::DescribeJson(Serialization::JsonDescription<OfferInstanceCacheData>& json)
{
    json.Member("data", &OfferInstanceCacheData::_Data).Replace();
}

void OfferInstanceCachePlayerPrefsVariable::SaveValue() { WriteEntry(StorageUtils::Serialize(Cache())); }

// Walks the JSON by hand instead of deserializing the whole object, because a single failing entry
// would otherwise throw away the rest. Returns an object in every handled case; it has no
// dictionary when the text holds no usable "data".
Engine::Ptr<OfferInstanceCacheData> OfferInstanceCachePlayerPrefsVariable::LoadValue()
{
    auto data = Engine::MakeObject<OfferInstanceCacheData>();
    Engine::Json json;
    try
    {
        json = StorageUtils::GetJsonSerializer()->Parse(Preferences()->GetString(SaveID()));
    }
    catch (const Engine::JsonException& error)
    {
        VDEBUG_LOG_WARNING(LogHeader() + "Unreadable offer instance cache, starting empty: " + error.what());
        return data;
    }
    // The object test comes first here and in the condition below, so that a root such as an array
    // is not searched by key.
    const auto entries = json.is_object() ? json.find("data") : json.end();
    if (!json.is_object() || entries == json.end() || !entries->is_object())
    {
        // A missing or null "data" is the normal form of a cache without a dictionary and stays
        // silent: {} and {"data": null} give no warning, while [] and {"data": 5} do.
        if (!json.is_object() || (entries != json.end() && !entries->is_null()))
            VDEBUG_LOG_WARNING(LogHeader() + "Unreadable offer instance cache, starting empty: no \"data\" object");
        return data;
    }
    // Entry by entry, so that an instance whose class is gone costs only its own entry.
    OfferInstanceCacheData::Dictionary dictionary;
    const auto serializer = StorageUtils::GetJsonSerializer();
    for (const auto& [offerID, entry] : entries->items())
    {
        try
        {
            // The right side of an assignment is evaluated before the left, so an entry that
            // throws here adds no key to the dictionary.
            dictionary[offerID] = serializer->FromJson<InstancePtr>(entry, StorageUtils::Detail::CallOptions(nullptr));
        }
        catch (const Engine::JsonException& error)
        {
            VDEBUG_LOG_WARNING(LogHeader() + "Cached offer instance '" + offerID + "' left out: " + error.what());
        }
    }
    // Set even when all entries were left out: the dictionary then exists but is empty, and
    // lookups treat that like having none.
    data->SetData(dictionary);
    return data;
}

Engine::Ptr<OfferInstanceCacheData> OfferInstanceCachePlayerPrefsVariable::Cache()
{
    if (!Value())
        SetValue(Engine::MakeObject<OfferInstanceCacheData>());
    return Value();
}

bool OfferInstanceCachePlayerPrefsVariable::TryGetInstance(const std::string& offerID, InstancePtr& instance)
{
    // The reference outlives the temporary pointer returned by Cache() because the variable still
    // holds the object.
    const auto& data = Cache()->Data();
    // Without a dictionary the iterator is a placeholder; the next line tests data first and so
    // does not compare it.
    const auto found = data ? data->find(offerID) : OfferInstanceCacheData::Dictionary::const_iterator();
    // The output is overwritten on a miss too, and an entry stored as null counts as a miss.
    instance = data && found != data->end() ? found->second : nullptr;
    return instance != nullptr;
}

void OfferInstanceCachePlayerPrefsVariable::SetInstance(const std::string& offerID, const InstancePtr& instance)
{
    auto& data = Cache()->MutableData();
    if (!data)
        data.emplace();
    (*data)[offerID] = instance;
    SaveValue();
}

// Does not create a dictionary just to clear from it, but saves either way.
void OfferInstanceCachePlayerPrefsVariable::ClearInstance(const std::string& offerID)
{
    auto& data = Cache()->MutableData();
    if (data)
        data->erase(offerID);
    SaveValue();
}

// The time stamp is not read, so an authored entry keeps the default one until a purchase is
// registered.
void PurchasedOfferCounter::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "ID", OfferID);
    context.Read(fields, "Count", PurchaseCount);
}

void PurchasedOfferCounter::DescribeJson(Serialization::JsonDescription<PurchasedOfferCounter>& json)
{
    json.Member("ID", &PurchasedOfferCounter::OfferID);
    json.Member("Count", &PurchasedOfferCounter::PurchaseCount);
    json.Member("ts", &PurchasedOfferCounter::LastPurchaseTimeStamp);
}

// The pointer leads into the save object's own list, so changes through it alter the saved data
// directly, but they are not marked dirty here; the changing methods do that.
std::vector<PurchasedOfferCounter>* PeriodicOfferCacheVariable::Counters()
{
    const Engine::Ptr<SaveObject> saved = GetValue();
    if (!saved)
        return nullptr;
    if (!saved->GetList())
        saved->GetList().emplace();
    return &*saved->GetList();
}

// Null means either no entry or no save object. Even a plain lookup creates a missing list through
// Counters(). As with FindWatched, appending can invalidate the result.
PurchasedOfferCounter* PeriodicOfferCacheVariable::Find(const std::string& offerID)
{
    std::vector<PurchasedOfferCounter>* counters = Counters();
    if (!counters)
        return nullptr;
    const auto entry = std::find_if(counters->begin(), counters->end(),
                                    [&offerID](const PurchasedOfferCounter& item) { return item.OfferID == offerID; });
    return entry == counters->end() ? nullptr : &*entry;
}

void PeriodicOfferCacheVariable::RegisterOfferPurchased(const std::string& offerID, DirtyFlag urgency)
{
    const Engine::DateTime now = Timer::TimerUtils::UtcNow();
    if (PurchasedOfferCounter* entry = Find(offerID))
    {
        ++entry->PurchaseCount;
        entry->LastPurchaseTimeStamp = now;
    }
    else if (std::vector<PurchasedOfferCounter>* counters = Counters())
        counters->emplace_back(offerID, 1, now);
    SetDirty(urgency);
}

// Overwrites the count of an existing entry and leaves its time stamp alone, unlike
// RegisterOfferPurchased. A new entry is stamped with the current time whatever the count.
void PeriodicOfferCacheVariable::SetOfferPurchasedCount(const std::string& offerID, int32_t purchaseCount,
                                                        DirtyFlag urgency)
{
    if (PurchasedOfferCounter* entry = Find(offerID))
        entry->PurchaseCount = purchaseCount;
    else if (std::vector<PurchasedOfferCounter>* counters = Counters())
        counters->emplace_back(offerID, purchaseCount, Timer::TimerUtils::UtcNow());
    SetDirty(urgency);
}

int32_t PeriodicOfferCacheVariable::GetOfferPurchasedCount(const std::string& offerID)
{
    const PurchasedOfferCounter* entry = Find(offerID);
    return entry ? entry->PurchaseCount : 0;
}

bool PeriodicOfferCacheVariable::IsOfferPurchased(const std::string& offerID)
{
    const PurchasedOfferCounter* entry = Find(offerID);
    // An entry alone is not enough, since SetOfferPurchasedCount can store 0.
    return entry && entry->PurchaseCount > 0;
}

// Succeeds for any existing entry, whatever its count: after a count of 0 is set for a new offer,
// IsOfferPurchased answers false while this returns true with the time of that call.
bool PeriodicOfferCacheVariable::TryGetLastOfferPurchasedTimestamp(const std::string& offerID,
                                                                   DataStructures::UDateTime& time)
{
    if (const PurchasedOfferCounter* entry = Find(offerID))
    {
        time = entry->LastPurchaseTimeStamp;
        return true;
    }
    // A miss still writes the output, with the latest representable time, so callers must check
    // the result before treating it as a purchase time.
    time = DataStructures::UDateTime(Engine::DateTime::MaxValue());
    return false;
}

} // namespace Vesk::UniversalOffers::Utils

bool Vesk::Utils::AssetValueReading<std::vector<Vesk::UniversalOffers::Utils::PurchasedOfferCounter>>::Read(
    const Engine::Json& fields, std::string_view key,
    std::vector<Vesk::UniversalOffers::Utils::PurchasedOfferCounter>& out, Engine::AssetLoadContext& context)
{
    // Collected in a local list first, so that out keeps its earlier content when ReadArray
    // reports false. On success the list replaces out instead of adding to it: [{"ID": "a",
    // "Count": 2}] leaves exactly one counter, with count 2.
    std::vector<Vesk::UniversalOffers::Utils::PurchasedOfferCounter> counters;
    const bool read = context.ReadArray(fields, key, [&counters, &context](const Engine::Json& element, int) {
        counters.emplace_back().ReadFields(element, context);
    });
    if (read)
        out = std::move(counters);
    return read;
}
