/*
 * Enters the localization types in the reflection registry under the names that authored assets
 * use, such as "Engine.Locale".
 */
#include "platform/localization/LocalizationTypes.h"

#include "platform/localization/Locale.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/localization/StartupLocaleSelector.h"
#include "platform/localization/StringTable.h"
#include "platform/reflection/TypeBuilder.h"

namespace Engine
{

void RegisterLocalizationTypes(TypeRegistry& registry)
{
    // The two interfaces get no factory, as they cannot be instantiated; the concrete types name
    // their base and can be created by name.
    registry.Register<IMetadata>("Engine.IMetadata").AsInterface();
    registry.Register<Locale>("Engine.Locale").Base<ScriptableObject>().Factory();
    registry.Register<IStartupLocaleSelector>("Engine.IStartupLocaleSelector").AsInterface();
    registry.Register<StringTable>("Engine.StringTable").Base<ScriptableObject>().Factory();
    registry.Register<LocalizeStringEvent>("Engine.LocalizeStringEvent").Base<Behaviour>().Factory();
}

} // namespace Engine
