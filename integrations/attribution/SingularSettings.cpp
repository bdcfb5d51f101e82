/*
 * Composes the path of the settings asset and reads its two fields after the base class has read
 * its own.
 */
#include "integrations/attribution/SingularSettings.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::External::Singular
{

// Evaluates to "Assets/Settings/SingularSettings.asset".
const std::string SingularSettings::SETTINGS_ASSET_PATH =
    std::string(RESOURCES_PATH) + "/" + SETTINGS_FILE_NAME + ".asset";

void SingularSettings::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ScriptableObject::ReadFields(fields, context);
    context.Read(fields, "_AdaptPushActivity", m_AdaptPushActivity);
    context.Read(fields, "_ActivityPath", m_ActivityPath);
}

} // namespace Vesk::External::Singular
