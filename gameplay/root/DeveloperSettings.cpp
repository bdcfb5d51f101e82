/*
 * Reads the developer-tools switch from global data and answers whether the tools may run;
 * ADeveloperTool asks it on waking.
 */
#include "gameplay/root/DeveloperSettings.h"

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

bool DeveloperSettings::DeveloperToolsEnabled()
{
    // Decided at compile time, so a release build answers false whatever the asset holds.
    if constexpr (IsReleaseBuild())
        return false;
    const Engine::Ptr<DeveloperSettings> settings = Instance();
    return settings != nullptr && settings->m_DeveloperTools;
}

void DeveloperSettings::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    context.Read(fields, "_DeveloperTools", m_DeveloperTools);
}

} // namespace Cogfront
