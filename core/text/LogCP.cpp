/*
 * Defines one accessor per log colour, each owning a function-local static preset that is built
 * once and handed out by reference for the rest of the run.
 */
#include "core/text/LogCP.h"

namespace Vesk::Core::Debugging::HtmlBuilder
{

// Built on first use, so no other static's initialisation can see them unmade.
#define VESK_LOGCP_PRESET(Name, light, dark)                                                                           \
    const EditorSkinColorHtmlTagPreset& LogCP::Name()                                                                  \
    {                                                                                                                  \
        static const EditorSkinColorHtmlTagPreset preset(light, dark);                                                 \
        return preset;                                                                                                 \
    }

// The literals pick the const char* constructor, which makes a colour tag of each. The order is
// light, then dark; the preset's Color() answers the dark one, so Yellow is used as "#FFFA5C".
VESK_LOGCP_PRESET(Yellow, "#948200", "#FFFA5C")
VESK_LOGCP_PRESET(Red, "#820003", "#FF5947")
VESK_LOGCP_PRESET(Blue, "#001C82", "#757AF0")
VESK_LOGCP_PRESET(Green, "#057800", "#00CC05")
VESK_LOGCP_PRESET(Cyan, "#008C91", "#00DBDB")
VESK_LOGCP_PRESET(Magenta, "#8C0096", "#E04FE0")
VESK_LOGCP_PRESET(Orange, "#FAA320", "#FAA320")
VESK_LOGCP_PRESET(Purple, "#7A22F5", "#7A22F5")

#undef VESK_LOGCP_PRESET

} // namespace Vesk::Core::Debugging::HtmlBuilder
