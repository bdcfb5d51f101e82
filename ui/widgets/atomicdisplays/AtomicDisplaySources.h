#pragma once

// What a data object offers to the text atomic displays; the objects themselves belong to the subsystems that use
// them (units, worlds, missions).

#include <string>

namespace Vesk::CustomUI
{

/// A data object with a name to show.
class INameTextSource
{
public:
    virtual ~INameTextSource() = default;
    /// The name shown.
    virtual std::string Name() const = 0;
};

/// A data object with a description to show.
class IDescriptionTextSource
{
public:
    virtual ~IDescriptionTextSource() = default;
    /// The description shown.
    virtual std::string Description() const = 0;
};

} // namespace Vesk::CustomUI
