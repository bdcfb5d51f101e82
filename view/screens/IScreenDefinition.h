#pragma once

#include <string>

namespace Vesk::View
{

/// What the screen manager changes to: a definition of one scene-based screen.
class IScreenDefinition
{
public:
    virtual ~IScreenDefinition() = default;
    /// The screen's identifier.
    virtual const std::string& ID() const = 0;
};

} // namespace Vesk::View
