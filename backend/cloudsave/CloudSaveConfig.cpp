/*
 * Fills the cloud-save set-up, and the global object that points to it, from their authored JSON
 * fields through the load context.
 */
#include "backend/cloudsave/CloudSaveConfig.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::GameServices::CloudSave
{

void CloudSaveConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    // ASyncTrigger is abstract, so an entry has to be created as its own concrete type.
    context.ReadPolymorphicList(fields, "_SyncTriggers", m_SyncTriggers);
    context.ReadReference(fields, "_MetadataVariable", m_MetadataVariable);
    context.ReadReferenceList(fields, "_VariablesToSyncWithServer", m_VariablesToSyncWithServer);
}

void CloudSaveGlobalData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGlobalDataObject::ReadFields(fields, context);
    context.ReadReference(fields, "_Config", m_Config);
}

} // namespace Vesk::GameServices::CloudSave
