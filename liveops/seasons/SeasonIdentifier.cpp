/*
 * Compares, hashes and checks the keys that tell one season from another; the indexed kind adds
 * its index to what the plain kind answers, and equal keys give equal hashes.
 */
#include "liveops/seasons/SeasonIdentifier.h"

#include <functional>
#include <typeinfo>

#include "data/serialization/JsonDescription.h"
#include "platform/text/AsciiText.h"

namespace Vesk::Seasonality
{

bool SeasonIdentifier::IsValid() const { return !Engine::TrimAsciiWhiteSpace(_ID).empty(); }

bool SeasonIdentifier::Equals(const SeasonIdentifier& other) const
{
    // The dynamic classes are compared, so a plain "summer" and an indexed "summer" with index 0
    // differ whichever side asks.
    return typeid(*this) == typeid(other) && _ID == other._ID;
}

std::size_t SeasonIdentifier::GetHashCode() const { return _ID.empty() ? 0 : std::hash<std::string>{}(_ID); }

void SeasonIdentifier::DescribeJson(Serialization::JsonDescription<SeasonIdentifier>& json)
{
    json.Member("id", &SeasonIdentifier::_ID);
}

bool IndexedSeasonIdentifier::IsValid() const { return SeasonIdentifier::IsValid() && _Index >= 0; }

bool IndexedSeasonIdentifier::Equals(const SeasonIdentifier& other) const
{
    // The base call must come first: it proves that other is of this class, and only then is the
    // cast valid.
    return SeasonIdentifier::Equals(other) && static_cast<const IndexedSeasonIdentifier&>(other)._Index == _Index;
}

std::size_t IndexedSeasonIdentifier::GetHashCode() const
{
    return SeasonIdentifier::GetHashCode() * 31 + std::hash<int64_t>{}(_Index);
}

std::string IndexedSeasonIdentifier::ToString() const { return ID() + ":" + std::to_string(_Index); }

void IndexedSeasonIdentifier::DescribeJson(Serialization::JsonDescription<IndexedSeasonIdentifier>& json)
{
    json.Base<SeasonIdentifier>();
    json.Member("idx", &IndexedSeasonIdentifier::_Index);
}

} // namespace Vesk::Seasonality
