#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/JsonFwd.h"

namespace Vesk::Analytics::UniqueID
{

/// The authored analytics identifier of a definition ({"_ID": text}); it reads as its text.
class AnalyticsID
{
public:
    AnalyticsID() = default;
    explicit AnalyticsID(std::optional<std::string> id) : m_ID(std::move(id)) {}

    /// The text; empty when absent.
    const std::string& ID() const { return m_ID ? *m_ID : Empty(); }
    bool HasID() const { return m_ID.has_value(); }
    void SetID(std::optional<std::string> id) { m_ID = std::move(id); }
    operator const std::string&() const { return ID(); }
    std::string ToString() const { return ID(); }

    /// Ordinal: equal texts, or both absent.
    friend bool operator==(const AnalyticsID& left, const AnalyticsID& right) { return left.m_ID == right.m_ID; }
    /// The text's hash; 0 when absent.
    std::size_t Hash() const { return m_ID ? std::hash<std::string>{}(*m_ID) : 0; }

    /// Reads the record under `key` of `fields` (its "_ID" text); false when absent.
    bool Read(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context)
    {
        return context.ReadObject(fields, key, [this, &context](const Engine::Json& record) {
            std::string id;
            if (context.Read(record, "_ID", id))
                m_ID = std::move(id);
        });
    }

private:
    static const std::string& Empty()
    {
        static const std::string empty;
        return empty;
    }

    std::optional<std::string> m_ID;
};

} // namespace Vesk::Analytics::UniqueID

template <> struct std::hash<Vesk::Analytics::UniqueID::AnalyticsID>
{
    std::size_t operator()(const Vesk::Analytics::UniqueID::AnalyticsID& id) const noexcept { return id.Hash(); }
};
