/*
 * Fills the setting from its asset; with no "_DisableBitcode" in the asset the flag stays true.
 */
#include "utils/buildsettings/IOSDisableBitcodeSetting.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Utils
{

void IOSDisableBitcodeSetting::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_DisableBitcode", m_DisableBitcode);
}

} // namespace Vesk::Utils
