/*
 * Maps icon bundles to their name prefixes and splits prefixed names by trying those same
 * prefixes, so both directions share one table in GetPrefix.
 */
#include "utils/inspector/EditorIconsUtils.h"

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::External::InspectorExtensions::EditorIconsUtils
{

std::string_view GetPrefix(EditorIconsBundle editorIconsBundle)
{
    switch (editorIconsBundle)
    {
    case EditorIconsBundle::Builtin:
        return EDITOR_ICONS_PREFIX;
    case EditorIconsBundle::Custom:
        return CUSTOM_ICONS_PREFIX;
    case EditorIconsBundle::FontAwesome:
        return FONT_AWESOME_ICONS_PREFIX;
    }
    // Reached by a value cast into the enumeration, or by an enumerator that has no case above.
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.",
                                              "editorIconsBundle");
}

bool TryMatchPrefix(std::string_view name, EditorIconsBundle& bundle, std::optional<std::string>& nameWithoutPrefix)
{
    for (EditorIconsBundle candidate :
         {EditorIconsBundle::Builtin, EditorIconsBundle::Custom, EditorIconsBundle::FontAwesome})
    {
        std::string_view prefix = GetPrefix(candidate);
        // substr clamps to the name's length, so a name shorter than the prefix compares unequal
        // instead of throwing.
        if (name.substr(0, prefix.size()) == prefix)
        {
            bundle = candidate;
            nameWithoutPrefix = std::string(name.substr(prefix.size()));
            return true;
        }
    }
    // Both outputs are overwritten on a miss too, so callers never see their earlier values.
    bundle = EditorIconsBundle::Builtin;
    nameWithoutPrefix.reset();
    return false;
}

} // namespace Vesk::External::InspectorExtensions::EditorIconsUtils
