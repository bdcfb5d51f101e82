/*
 * Supplies the object for the base class's load by copying a template that the item refers to
 * directly.
 */
#include "core/loader/items/PrefabLoadItemDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Loader
{

bool PrefabLoadItemDefinition::IsValid() const { return Engine::IsAlive(m_Prefab); }

void PrefabLoadItemDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    APrefabLoadItemDefinition::ReadFields(fields, context);
    context.ReadReference(fields, "_Prefab", m_Prefab);
}

Engine::Task<Engine::Ptr<Engine::GameObject>> PrefabLoadItemDefinition::CreateInstance()
{
    // The copy is made during the call, so the task is complete from the start; LoadContent checks
    // whether the object is usable.
    return Engine::Task<Engine::Ptr<Engine::GameObject>>::FromResult(Engine::Instantiate(m_Prefab, nullptr));
}

} // namespace Vesk::Loader
