#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/serialization/JsonDescriptionFwd.h"
#include "platform/object/Object.h"

namespace Vesk::Seasonality
{

/// The key of a season instance: its text ("id"). Two are equal when their classes and texts are.
class SeasonIdentifier : public Engine::Object
{
public:
    SeasonIdentifier() = default;
    explicit SeasonIdentifier(std::string id) : _ID(std::move(id)) {}

    const std::string& ID() const { return _ID; }
    /// True when the text is not empty or white space.
    virtual bool IsValid() const;
    /// Same class and same text (ordinal).
    virtual bool Equals(const SeasonIdentifier& other) const;
    /// The hash of the text.
    virtual std::size_t GetHashCode() const;
    /// The text.
    virtual std::string ToString() const { return _ID; }

    static void DescribeJson(Serialization::JsonDescription<SeasonIdentifier>& json);

private:
    std::string _ID;
};

/// The identifier of one cycle of a periodic season: the text and the cycle's index ("idx"), written "ID:Index".
class IndexedSeasonIdentifier final : public SeasonIdentifier
{
public:
    IndexedSeasonIdentifier() = default;
    IndexedSeasonIdentifier(std::string id, int64_t index) : SeasonIdentifier(std::move(id)), _Index(index) {}

    int64_t Index() const { return _Index; }
    /// A valid text and an index of at least 0.
    bool IsValid() const override;
    bool Equals(const SeasonIdentifier& other) const override;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;

    static void DescribeJson(Serialization::JsonDescription<IndexedSeasonIdentifier>& json);

private:
    int64_t _Index = 0;
};

/// Hash and equality of identifiers held by pointer, by value; null equals only null.
struct SeasonIdentifierHash
{
    std::size_t operator()(const Engine::Ptr<SeasonIdentifier>& id) const { return id ? id->GetHashCode() : 0; }
};
struct SeasonIdentifierEqual
{
    bool operator()(const Engine::Ptr<SeasonIdentifier>& a, const Engine::Ptr<SeasonIdentifier>& b) const
    {
        return a == b || (a && b && a->Equals(*b));
    }
};

} // namespace Vesk::Seasonality
