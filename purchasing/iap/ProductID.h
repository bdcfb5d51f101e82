#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonFwd.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::Purchasing
{

/// One store product identifier as authored references hold it; ID() is trimmed.
class ProductID
{
public:
    ProductID() = default;
    /// Wraps the text unchanged.
    ProductID(std::string id) : _ID(std::move(id)) {}
    ProductID(const char* id) : _ID(id == nullptr ? std::optional<std::string>() : std::optional<std::string>(id)) {}

    /// The identifier without leading and trailing white space; empty when none was set.
    std::string ID() const;
    operator std::string() const { return ID(); }

    /// Reads the authored form of `fields[key]`, {"_ID": "<product id>"}; false, changing nothing, when absent or bad.
    static bool Read(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                     ProductID& out);

    /// The identifier "Undefined".
    static const ProductID UNDEFINED;

private:
    std::optional<std::string> _ID;
};

} // namespace Vesk::Purchasing
