/*
 * Enters the cloud-save types in the type registry under names with one shared prefix, along with
 * the bases, interfaces and attributes declared for them. Concrete types get a factory; the
 * interface and the abstract trigger do not.
 */
#include "backend/cloudsave/CloudSaveTypes.h"

#include "backend/cloudsave/BaseCloudSaveManager.h"
#include "backend/cloudsave/CloudSaveConfig.h"
#include "backend/cloudsave/CloudSaveSO.h"
#include "backend/cloudsave/IAPCompletedSyncTrigger.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/serialization/JsonContractAttribute.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::GameServices::CloudSave
{

void RegisterCloudSaveTypes(Engine::TypeRegistry& types)
{
    // The registered names are written out by hand, so renaming a C++ class does not change its
    // name here, while editing the prefix changes them all.
    const std::string prefix = "Vesk.GameServices.CloudSave.";
    types.Register<ICloudSaveData>(prefix + "ICloudSaveData").AsInterface();
    types.Register<BaseCloudSaveManager>(prefix + "BaseCloudSaveManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<ICloudSaveData>()
        .Interface<Loader::ILoadable>()
        .Factory();
    // SyncData has its own entry because CloudSaveSO holds such objects in a map, so reading a
    // record back has to create them too.
    types.Register<CloudSaveSO::SyncData>(prefix + "CloudSaveSO.SyncData")
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<CloudSaveSO::SyncData>());
    types.Register<CloudSaveSO>(prefix + "CloudSaveSO")
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<CloudSaveSO>());
    types.Register<CloudSaveVariable>(prefix + "CloudSaveVariable")
        .Base<DataStructures::Variables::AVariable<>>()
        .Interface<Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
    // A concrete trigger gets its own registration with ASyncTrigger as base, as the next line
    // shows.
    types.Register<ASyncTrigger>(prefix + "ASyncTrigger").Abstract();
    types.Register<IAPCompletedSyncTrigger>(prefix + "IAPCompletedSyncTrigger").Base<ASyncTrigger>().Factory();
    types.Register<CloudSaveConfig>(prefix + "CloudSaveConfig").Base<Engine::ScriptableObject>().Factory();
    types.Register<CloudSaveGlobalData>(prefix + "CloudSaveGlobalData").Base<Engine::ScriptableObject>().Factory();
}

} // namespace Vesk::GameServices::CloudSave
