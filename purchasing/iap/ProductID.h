#pragma once

#include <optional>
#include <string>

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

    /// The identifier "Undefined".
    static const ProductID UNDEFINED;

private:
    std::optional<std::string> _ID;
};

} // namespace Vesk::Purchasing
