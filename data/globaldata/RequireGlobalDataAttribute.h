#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Vesk::Data
{

/// Declared on a class (attach with TypeBuilder's Attribute): the records of its subclasses are also registered in
/// global data under it. Both fields serve the authoring tools.
class RequireGlobalDataAttribute
{
public:
    /// No display-name override.
    RequireGlobalDataAttribute() = default;
    /// Names the member that gives the display name in the tools.
    explicit RequireGlobalDataAttribute(std::string displayNameOverrideMethodName)
        : DisplayNameOverrideMethodName(std::move(displayNameOverrideMethodName))
    {
    }

    /// The member that gives the display name; none by default.
    std::optional<std::string> DisplayNameOverrideMethodName;
    /// Where the tools list the type.
    int OrderPriority = 0;
};

} // namespace Vesk::Data
