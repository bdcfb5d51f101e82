/*
 * Loads the identifier from the authored fields and runs Awake ahead of PlayModeStarted, on the
 * first enable only.
 */
#include "core/definitions/AUniqueDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Data
{

void AUniqueDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_UniqueID", m_UniqueID);
}

void AUniqueDefinition::OnEnable()
{
    if (!_awake)
    {
        // Set before the call, so an enable nested inside Awake does not run the hook a second
        // time.
        _awake = true;
        Awake();
    }
    EnhancedScriptableObject::OnEnable();
}

} // namespace Vesk::Data
