/*
 * Reads the scene path after the base's fields, which the screen's identifier comes from.
 */
#include "view/screens/ScreenDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::View
{

void ScreenDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AUniqueDefinition::ReadFields(fields, context);
    context.Read(fields, "_ScenePath", m_ScenePath);
}

} // namespace Vesk::View
