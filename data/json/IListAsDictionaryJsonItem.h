#pragma once

#include <string>

namespace Vesk::Utils
{

/// An item of a list written as a JSON object keyed by the items' identifiers.
class IListAsDictionaryJsonItem
{
public:
    virtual ~IListAsDictionaryJsonItem() = default;
    /// The item's key, unique within its list.
    virtual std::string ID() const = 0;
};

} // namespace Vesk::Utils
