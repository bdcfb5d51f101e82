#pragma once

#include <string>

namespace Vesk::External::InspectorExtensions
{

/// Where an authoring-tool icon comes from.
enum class EditorIconsBundle
{
    /// The inspector package's own icon set.
    Builtin = 0,
    /// The framework's custom icons.
    Custom = 1,
    /// The icon font.
    FontAwesome = 2,
};

/// An icon of the icon font, named as the font's enumeration names its member.
struct FontAwesomeIcon
{
    /// The member's name.
    std::string Name;
};

} // namespace Vesk::External::InspectorExtensions
