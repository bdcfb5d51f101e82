#include "data/DataModule.h"

#include "utils/UtilsModule.h"

#include "data/definitions/DefinitionProviderTypes.h"
#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "data/globaldata/GlobalDataTypes.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/saving/JsonTypeBinderFixer.h"
#include "data/saving/SavingOptions.h"
#include "data/saving/datacontainers/DataContainerTypes.h"
#include "data/saving/dirty/SavingManager.h"
#include "data/serialization/FormerJsonTypeNameAttribute.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "data/values/ValueTypeRegistration.h"
#include "data/variables/VariableTypes.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Data
{

namespace
{

void RegisterSerializationTypes(Engine::TypeRegistry& types)
{
    // The type-name binder scans the modules that can see these.
    types.Register<Serialization::JsonTypeNameAttribute>("Vesk.Serialization.JsonTypeNameAttribute");
    types.Register<Serialization::FormerJsonTypeNameAttribute>("Vesk.Serialization.FormerJsonTypeNameAttribute");
}

void RegisterSavingTypes(Engine::TypeRegistry& types)
{
    types.Register<Saving::SavingOptions>("Vesk.Saving.SavingOptions")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<Saving::JsonTypeBinderFixer>("Vesk.Saving.JsonTypeBinderFixer")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Named so that authored data can refer to the service; no factory, since the one instance is its own.
    types.Register<Saving::Dirty::SavingManager>("Vesk.Saving.Dirty.SavingManager")
        .Interface<Core::GlobalManager::IOnEndOfFrameHandler>()
        .Interface<Core::GlobalManager::IApplicationPauseHandler>()
        .Interface<Core::GlobalManager::IApplicationQuitHandler>()
        .Interface<Core::GlobalManager::IUpdateHandler>();
}

} // namespace

void RegisterDataModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Vesk::Utils::RegisterUtilsModule(types, reboots);
    const bool marks = reboots.MarkModule("data");
    if (marks)
        DataStructures::Variables::RegisterVariableRebootMarks(reboots);
    if (types.FindModule("data") == nullptr)
    {
        types.AddModule(Engine::ModuleInfo{"data", "Vesk.Data", false, {"Engine.Platform", "Vesk.Core", "Vesk.Utils"}});
        // `AUniqueDefinition` is registered by the core, whose loader definitions derive from it.
        RegisterSerializationTypes(types);
        RegisterSavingTypes(types);
        Vesk::DataStructures::RegisterValueTypes(types);
        RegisterGlobalDataTypes(types);
        RegisterDefinitionProviderTypes(types);
        Saving::DefinitionTranslation::RegisterDefinitionTranslationTypes(types);
        DataStructures::Variables::RegisterVariableTypes(types);
        Saving::DataContainers::RegisterDataContainerTypes(types);
    }

    if (!marks)
        return;
    // The shared save serializer is built again, with the global data of that moment, after a soft reboot.
    reboots.ClearOnReboot<Saving::AJsonDataStorage>(0, "_jsonSerializer",
                                                    [] { Saving::AJsonDataStorage::ClearJsonSerializer(); });
    // The saving manager is made anew by the next storage of the new session.
    reboots.ClearOnReboot<Saving::Dirty::SavingManager>(0, "_instance",
                                                        [] { Saving::Dirty::SavingManager::ClearInstance(); });
}

} // namespace Vesk::Data
