/*
 * Adds the scene's asset key to the fields that the base definition reads.
 */
#include "view/screens/AddressableScreenDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::View
{

void AddressableScreenDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ScreenDefinition::ReadFields(fields, context);
    std::string key;
    // The reference is replaced only when the read succeeds; otherwise it keeps its value.
    if (context.Read(fields, "_SceneAsset", key))
        m_SceneAsset = Engine::AssetReference(std::move(key));
}

} // namespace Vesk::View
