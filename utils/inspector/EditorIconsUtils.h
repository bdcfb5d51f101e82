#pragma once

#include "core/addressables/EditorIconsBundle.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vesk::External::InspectorExtensions::EditorIconsUtils
{

/// The prefix of icon names of the inspector package's own set.
inline constexpr std::string_view EDITOR_ICONS_PREFIX = "ed_";
/// The prefix of the framework's custom icons.
inline constexpr std::string_view CUSTOM_ICONS_PREFIX = "cn_";
/// The prefix of the icon font's icons.
inline constexpr std::string_view FONT_AWESOME_ICONS_PREFIX = "fa_";

/// The prefix of a bundle; `ArgumentOutOfRangeException` naming "editorIconsBundle" for another value.
std::string_view GetPrefix(EditorIconsBundle editorIconsBundle);
/// Splits a prefixed icon name (package set, custom, icon font tried in that order): true with the bundle and the
/// rest of the name; false with the first bundle and no name when no prefix fits.
bool TryMatchPrefix(std::string_view name, EditorIconsBundle& bundle, std::optional<std::string>& nameWithoutPrefix);

} // namespace Vesk::External::InspectorExtensions::EditorIconsUtils
