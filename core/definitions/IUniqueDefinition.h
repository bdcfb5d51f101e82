#pragma once

#include <string>

// The data module's interface of identified definitions, kept here so that definitions of the core (the
// loader's setup, groups and items) can implement it without depending on the data module.
namespace Vesk::Data
{

/// A definition with a text identifier, its unique ID.
class IUniqueDefinition
{
public:
    virtual ~IUniqueDefinition() = default;
    /// The definition's identifier (authored; kept unique by the authoring tools).
    virtual const std::string& UniqueID() const = 0;
};

} // namespace Vesk::Data
