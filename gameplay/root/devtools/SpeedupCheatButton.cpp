/*
 * Loads the button's speed from its asset fields; the toggle visual is not read here.
 */
#include "gameplay/root/devtools/SpeedupCheatButton.h"

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void SpeedupCheatButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_SpeedupValue", m_SpeedupValue);
}

} // namespace Cogfront
