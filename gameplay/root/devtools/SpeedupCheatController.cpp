/*
 * Reads the controller's scale, yet destroys its object on waking in either state of the developer
 * tools.
 */
#include "gameplay/root/devtools/SpeedupCheatController.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Cogfront
{

void SpeedupCheatController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_SpaceSpeedupScale", m_SpaceSpeedupScale);
}

void SpeedupCheatController::Awake()
{
    ADeveloperTool::Awake();
    // The base has already destroyed the object when the tools are off, so this avoids a second
    // call.
    if (!IsRemoved())
        Engine::Destroy(gameObject());
}

} // namespace Cogfront
