/*
 * Builds a script icon from one prefixed string: "fa_cog" gives the FontAwesome bundle and "cog",
 * while "star" stays whole with Builtin.
 */
#include "utils/inspector/DrawerAttributes.h"

#include "utils/inspector/EditorIconsUtils.h"

namespace Vesk::External::InspectorExtensions
{

ScriptIconAttribute::ScriptIconAttribute(const std::string& iconName, bool inherit) : Inherit(inherit)
{
    std::optional<std::string> name;
    if (EditorIconsUtils::TryMatchPrefix(iconName, Bundle, name))
        IconName = *name;
    else
        IconName = iconName;
}

} // namespace Vesk::External::InspectorExtensions
