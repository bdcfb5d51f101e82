/*
 * Loads the manual speed-up's scale from its asset fields; the waking check comes from
 * ADeveloperTool.
 */
#include "gameplay/root/devtools/ManualSpeedupCheat.h"

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void ManualSpeedupCheat::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_SpeedupScale", m_SpeedupScale);
}

} // namespace Cogfront
