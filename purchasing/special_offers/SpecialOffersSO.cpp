/*
 * Keeps the special offer history in maps keyed by offer ID and describes how it is saved as JSON.
 * Showing, buying and expiring update separate maps, and the getters look entries up without
 * adding any, so an offer with no history gives false or zero. Shown and bought times come from
 * the same timer clock, so they can be compared. The running pack has its own converter, which
 * keeps a failed read of it from losing the history.
 */
#include "purchasing/special_offers/SpecialOffersSO.h"

#include "core/logging/Debug.h"
#include "data/serialization/JsonConverter.h"
#include "data/serialization/JsonSerializationContext.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonValueRef.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::SpecialOffers
{

namespace
{
// Leaves `time` untouched when the offer has no entry, so a caller must check the result before
// using it.
bool FindSpecialOfferTime(const std::map<std::string, DataStructures::UDateTime>& times, const std::string& offerID,
                          Engine::DateTime& time)
{
    const auto found = times.find(offerID);
    if (found == times.end())
        return false;
    time = found->second;
    return true;
}

using SpecialOfferPackPtr = Engine::Ptr<ISpecialOfferRewardPack>;

// The running pack, read on its own: a pack that cannot be read (a type the registry does not know) is dropped with
// a warning, keeping the rest of the record.
class SpecialOfferPackConverter final : public Serialization::JsonConverter
{
public:
    // Matches the interface pointer type exactly; a pointer to the concrete pack class is not
    // handled here.
    bool CanConvert(std::type_index objectType) const override { return objectType == typeid(SpecialOfferPackPtr); }
    void WriteJson(Engine::Json& writer, const Serialization::JsonValueRef& value,
                   Serialization::JsonSerializationContext& context) const override
    {
        if (const auto* pack = value.GetConst<SpecialOfferPackPtr>())
            context.WriteWithoutConverter(writer, *pack);
    }
    void ReadJson(const Engine::Json& reader, const Serialization::JsonValueRef& target,
                  Serialization::JsonSerializationContext& context) const override
    {
        auto* pack = target.Get<SpecialOfferPackPtr>();
        if (pack == nullptr)
            return;
        try
        {
            // Goes around this converter on purpose: coming back into it for the same value would
            // recurse without end.
            context.ReadWithoutConverter(reader, *pack);
        }
        catch (const std::exception& error)
        {
            // A read that throws halfway may leave a partly filled pack, so the pointer is
            // cleared. The error goes no further, which lets the other members of the record be
            // read.
            pack->reset();
            VDEBUG_LOG_WARNING(
                std::string("[SpecialOffersSO] The saved special offer cannot be read and is dropped: ") +
                error.what());
        }
    }
};

int SpecialOfferCount(const std::map<std::string, int>& counts, const std::string& offerID)
{
    // Indexing would add an entry for an unknown offer and is not possible on a const map, hence
    // the search.
    const auto found = counts.find(offerID);
    return found == counts.end() ? 0 : found->second;
}
} // namespace

bool SpecialOffersSO::TryGetSpecialOfferLastShownTime(const std::string& offerID, Engine::DateTime& time) const
{
    return FindSpecialOfferTime(_shownSpecialOfferTimeStamps, offerID, time);
}

bool SpecialOffersSO::TryGetSpecialOfferLastBoughtTime(const std::string& offerID, Engine::DateTime& time) const
{
    return FindSpecialOfferTime(_boughtSpecialOfferTimeStamps, offerID, time);
}

void SpecialOffersSO::RegisterSpecialOfferShown(const std::string& offerID)
{
    // One reading of the clock serves both stamps, so the offer's own time and the overall time
    // agree.
    const auto now = Timer::TimerUtils::Now();
    _shownSpecialOfferTimeStamps[offerID] = now;
    _lastShownSpecialOfferTime = DataStructures::UDateTime(now);
}

void SpecialOffersSO::RegisterSpecialOfferBought(const std::string& offerID)
{
    _boughtSpecialOfferTimeStamps[offerID] = Timer::TimerUtils::Now();
    // Indexing creates a missing count as 0, so the first purchase gives 1.
    ++_specialOfferBoughtCounts[offerID];
}

void SpecialOffersSO::RegisterSpecialOfferExpired(const std::string& offerID) { ++_specialOfferExpiredCounts[offerID]; }

int SpecialOffersSO::GetNumTimesSpecialOfferBought(const std::string& offerID) const
{
    return SpecialOfferCount(_specialOfferBoughtCounts, offerID);
}

int SpecialOffersSO::GetNumTimesSpecialOfferExpired(const std::string& offerID) const
{
    return SpecialOfferCount(_specialOfferExpiredCounts, offerID);
}

int SpecialOffersSO::GetTotalTimesSpecialOfferBought() const
{
    int total = 0;
    for (const auto& [offerID, count] : _specialOfferBoughtCounts)
        total += count;
    return total;
}

std::optional<Engine::DateTime> SpecialOffersSO::LastShownSpecialOfferTime() const
{
    if (!_lastShownSpecialOfferTime)
        return std::nullopt;
    return Engine::DateTime(*_lastShownSpecialOfferTime);
}

// Clears the record alone and touches no timer, so a caller must deal with a running offer timer
// itself.
void SpecialOffersSO::WipeData()
{
    _activeRewardPack.reset();
    _boughtSpecialOfferTimeStamps.clear();
    _shownSpecialOfferTimeStamps.clear();
    _specialOfferBoughtCounts.clear();
    _lastShownSpecialOfferTime.reset();
}

void SpecialOffersSO::DescribeJson(Serialization::JsonDescription<SpecialOffersSO>& json)
{
    // These keys are the saved format; data stored under an old key is no longer found once the
    // key is changed.
    json.Member("pack", &SpecialOffersSO::_activeRewardPack).Converter<SpecialOfferPackConverter>();
    json.Member("boughtTs", &SpecialOffersSO::_boughtSpecialOfferTimeStamps).Replace();
    json.Member("boughtCnt", &SpecialOffersSO::_specialOfferBoughtCounts).Replace();
    json.Member("expiredCnt", &SpecialOffersSO::_specialOfferExpiredCounts).Replace();
    json.Member("shownTs", &SpecialOffersSO::_shownSpecialOfferTimeStamps).Replace();
    json.Member("lastShown", &SpecialOffersSO::_lastShownSpecialOfferTime);
}

} // namespace Vesk::SpecialOffers
