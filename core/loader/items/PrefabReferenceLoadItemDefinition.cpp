/*
 * Supplies the object for the base class's load through the asset store, which may finish the copy
 * later.
 */
#include "core/loader/items/PrefabReferenceLoadItemDefinition.h"

#include "core/addressables/AssetReferenceExtensions.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Loader
{

bool PrefabReferenceLoadItemDefinition::IsReferenceValid() const
{
    // A reference that is present but has an empty GUID counts as not set.
    return m_TemplateReference.has_value() && !m_TemplateReference->AssetGUID().empty();
}

void PrefabReferenceLoadItemDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    APrefabLoadItemDefinition::ReadFields(fields, context);
    Core::Addressables::AssetReferenceExtensions::ReadAssetReference(fields, "_TemplateReference", m_TemplateReference,
                                                                     context);
}

Engine::Task<Engine::Ptr<Engine::GameObject>> PrefabReferenceLoadItemDefinition::CreateInstance()
{
    // Needs a reference to be set, which IsValid tells beforehand. The caller awaits the store's
    // own task.
    return m_TemplateReference->InstantiateAsync(nullptr, false);
}

} // namespace Vesk::Loader
