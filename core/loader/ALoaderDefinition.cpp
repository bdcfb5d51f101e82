/*
 * Reads a definition's unique ID from its authored fields and runs Awake once, before the first
 * enable reaches the base class.
 */
#include "core/loader/ALoaderDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Loader
{

void ALoaderDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_UniqueID", m_UniqueID);
}

void ALoaderDefinition::OnEnable()
{
    if (!_awake)
    {
        _awake = true;
        Awake();
    }
    EnhancedScriptableObject::OnEnable();
}

} // namespace Vesk::Loader
