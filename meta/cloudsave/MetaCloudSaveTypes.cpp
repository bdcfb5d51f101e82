/*
 * Registers three cloud save classes under dotted string names, each chained to its base class and
 * given a factory; the currency trigger also declares the asset field reader interface.
 */
#include "meta/cloudsave/MetaCloudSaveTypes.h"

#include "meta/cloudsave/CurrencySyncTrigger.h"
#include "meta/cloudsave/ForceSaveButton.h"
#include "meta/cloudsave/SimpleSyncCloudSaveManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaCloudSaveTypes(Engine::TypeRegistry& types)
{
    // The string leaves out the Cogfront prefix and is independent of the C++ name, so renaming
    // the class does not change the registered name.
    types
        .Register<Entities::CloudSave::SyncTriggers::CurrencySyncTrigger>(
            "Entities.CloudSave.SyncTriggers.CurrencySyncTrigger")
        .Base<Vesk::GameServices::CloudSave::ASyncTrigger>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<Entities::CloudSave::View::ForceSaveButton>("Entities.CloudSave.View.ForceSaveButton")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types.Register<Entities::CloudSave::SimpleSyncCloudSaveManager>("Entities.CloudSave.SimpleSyncCloudSaveManager")
        .Base<Vesk::GameServices::CloudSave::BaseCloudSaveManager>()
        .Factory();
}

} // namespace Cogfront
