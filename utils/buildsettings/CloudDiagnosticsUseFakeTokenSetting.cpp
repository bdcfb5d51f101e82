/*
 * Fills the setting from its asset; with no "_Enabled" in the asset the flag stays true.
 */
#include "utils/buildsettings/CloudDiagnosticsUseFakeTokenSetting.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Utils
{

void CloudDiagnosticsUseFakeTokenSetting::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Enabled", m_Enabled);
}

} // namespace Vesk::Utils
