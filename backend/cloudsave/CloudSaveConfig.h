#pragma once

#include <vector>

#include "backend/cloudsave/ASyncTrigger.h"
#include "backend/cloudsave/CloudSaveSO.h"
#include "core/definitions/EnhancedScriptableObject.h"
#include "data/globaldata/AGlobalDataObject.h"
#include "data/variables/AVariable.h"

namespace Vesk::GameServices::CloudSave
{

/// The authored cloud-save set-up: the sync triggers, the metadata variable and the variables mirrored one item
/// each.
class CloudSaveConfig : public Vesk::Core::Data::EnhancedScriptableObject
{
public:
    const std::vector<Engine::Ptr<ASyncTrigger>>& SyncTriggers() const { return m_SyncTriggers; }
    void SetSyncTriggers(std::vector<Engine::Ptr<ASyncTrigger>> triggers) { m_SyncTriggers = std::move(triggers); }
    const Engine::Ptr<CloudSaveVariable>& MetadataVariable() const { return m_MetadataVariable; }
    void SetMetadataVariable(Engine::Ptr<CloudSaveVariable> variable) { m_MetadataVariable = std::move(variable); }
    const std::vector<Engine::Ptr<DataStructures::Variables::AVariable<>>>& VariablesToSyncWithServer() const
    {
        return m_VariablesToSyncWithServer;
    }

    /// Reads "_SyncTriggers" (each of its own type), "_MetadataVariable" and "_VariablesToSyncWithServer".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<Engine::Ptr<ASyncTrigger>> m_SyncTriggers;
    Engine::Ptr<CloudSaveVariable> m_MetadataVariable;
    std::vector<Engine::Ptr<DataStructures::Variables::AVariable<>>> m_VariablesToSyncWithServer;
};

/// The global data object that holds the cloud-save set-up.
class CloudSaveGlobalData : public Vesk::Data::AGlobalDataObject<CloudSaveGlobalData>
{
public:
    const Engine::Ptr<CloudSaveConfig>& Config() const { return m_Config; }
    void SetConfig(Engine::Ptr<CloudSaveConfig> config) { m_Config = std::move(config); }

    /// Reads "_Config".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<CloudSaveConfig> m_Config;
};

} // namespace Vesk::GameServices::CloudSave
