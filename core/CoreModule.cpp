/*
 * Fills a type registry and a reboot registry with what the core provides, through one entry
 * point, RegisterCoreModule. The platform's types go in first, then the module entry and the
 * core's types, some through the local helpers and the rest through the registration functions of
 * other core areas. Reboot marks follow last. The two registries are checked separately, so a type
 * registry that is already filled can be paired with a new reboot registry, which still gets its
 * marks.
 */
#include "core/CoreModule.h"

#include "core/addressables/AssetReferenceTypeConstraintAttribute.h"
#include "core/definitions/DefinitionTypes.h"
#include "core/definitions/EnhancedScriptableObject.h"
#include "core/external/domainreloadhelper/DomainReloadHelperTypes.h"
#include "core/globalmanager/IApplicationPauseHandler.h"
#include "core/globalmanager/IApplicationQuitHandler.h"
#include "core/globalmanager/IOnEndOfFrameHandler.h"
#include "core/globalmanager/IUpdateHandler.h"
#include "core/loader/LoaderTypes.h"
#include "core/loader/controller/LoaderControllerTypes.h"
#include "core/loader/items/LoadItemTypes.h"
#include "core/addressables/AwakeAsyncSceneLoader.h"
#include "core/addressables/DynamicManagementGlobalObjectAttribute.h"
#include "core/addressables/IHasCustomAddressablesMigrationMethod.h"
#include "core/addressables/MigrateAssetReferenceFromAttribute.h"
#include "core/addressables/MigrateAssetReferenceFromPathStringAttribute.h"
#include "core/addressables/ShowOpenInManagementAttribute.h"
#include "core/reboot/ARebootAttribute.h"
#include "core/reboot/ClearOnRebootAttribute.h"
#include "core/reboot/ExecuteOnRebootAttribute.h"
#include "core/reboot/GameRebootUtility.h"
#include "core/utilities/UtilityTypes.h"
#include "core/version/VersionTypes.h"
#include "core/versiondisplay/GameVersionDisplay.h"
#include "platform/PlatformModule.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Core
{

namespace
{

void RegisterRebootTypes(Engine::TypeRegistry& types)
{
    using namespace GlobalManager::Reboot;
    // The registered names are plain text, separate from the C++ names, so renaming or moving a
    // class leaves its registered name unchanged until the text is edited too.
    types.Register<ARebootAttribute>("Vesk.Core.GlobalManager.Reboot.ARebootAttribute").Abstract();
    types.Register<ClearOnRebootAttribute>("Vesk.Core.GlobalManager.Reboot.ClearOnRebootAttribute")
        .Base<ARebootAttribute>();
    types.Register<ExecuteOnRebootAttribute>("Vesk.Core.GlobalManager.Reboot.ExecuteOnRebootAttribute")
        .Base<ARebootAttribute>();
}

void RegisterAddressablesTypes(Engine::TypeRegistry& types)
{
    using namespace Addressables;
    // Base and Interface repeat the C++ inheritance by hand, so a change to the class's bases has
    // to be repeated here.
    types.Register<AwakeAsyncSceneLoader>("Vesk.Core.Addressables.AwakeAsyncSceneLoader")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<AssetReferenceTypeConstraintAttribute>(
        "Vesk.Core.Addressables.AssetReferenceTypeConstraintAttribute");
    types.Register<MigrateAssetReferenceFromAttribute>("Vesk.Core.Addressables.MigrateAssetReferenceFromAttribute");
    types.Register<MigrateAssetReferenceFromPathStringAttribute>(
        "Vesk.Core.Addressables.MigrateAssetReferenceFromPathStringAttribute");
    types.Register<DynamicManagementGlobalObjectAttribute>(
        "Vesk.Core.Addressables.DynamicManagementGlobalObjectAttribute");
    // Of the attributes in this function, only this one has a default constructor, and it is the
    // only one registered with a factory.
    types.Register<ShowOpenInManagementAttribute>("Vesk.Core.Addressables.ShowOpenInManagementAttribute").Factory();
    types
        .Register<IHasCustomAddressablesMigrationMethod>("Vesk.Core.Addressables.IHasCustomAddressablesMigrationMethod")
        .AsInterface();
}

// The frame's handler interfaces, so that the services implementing them can name them.
void RegisterHandlerTypes(Engine::TypeRegistry& types)
{
    using namespace GlobalManager;
    types.Register<IUpdateHandler>("Vesk.Core.GlobalManager.IUpdateHandler").AsInterface();
    types.Register<IApplicationPauseHandler>("Vesk.Core.GlobalManager.IApplicationPauseHandler").AsInterface();
    types.Register<IApplicationQuitHandler>("Vesk.Core.GlobalManager.IApplicationQuitHandler").AsInterface();
    types.Register<IOnEndOfFrameHandler>("Vesk.Core.GlobalManager.IOnEndOfFrameHandler").AsInterface();
}

void RegisterVersionDisplayTypes(Engine::TypeRegistry& types)
{
    types.Register<Versions::Display::GameVersionDisplay>("Vesk.Core.Versions.Display.GameVersionDisplay")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace

void RegisterCoreModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    // Runs on every call, ahead of the module check, so it has to cope with a type registry that
    // already holds the platform's types.
    Engine::RegisterPlatformTypes(types);
    // The module entry doubles as the sign that the types are in. Called with one type registry
    // and reboot registry X, then with the same type registry and reboot registry Y, the second
    // call skips this block but still goes on to the marks for Y.
    if (types.FindModule("core") == nullptr)
    {
        types.AddModule(Engine::ModuleInfo{"core", "Vesk.Core", false, {"Engine.Platform"}});

        // ---- Reboot marks ----
        RegisterRebootTypes(types);

        // ---- The root object's frame handlers ----
        RegisterHandlerTypes(types);

        // ---- Editor play-mode reset marks ----
        External::DomainReloadHelper::RegisterDomainReloadHelperTypes(types);

        // ---- Addressable-asset helpers and management attributes ----
        RegisterAddressablesTypes(types);

        // ---- Game version and its display ----
        Versions::RegisterVersionTypes(types);
        RegisterVersionDisplayTypes(types);

        // ---- Small core utilities (transform-change monitor, texture stand-ins) ----
        Utils::RegisterUtilityTypes(types);

        // ---- Definition assets and the loader's setup, groups, items and finalizers ----
        Data::RegisterDefinitionTypes(types);
        Loader::RegisterLoaderTypes(types);
        Loader::RegisterLoadItemTypes(types);
    }

    // ---- Reboot marks of the core ----
    Loader::RegisterLoaderControllerTypes(types, reboots);
    // False means this reboot registry has been through here before, so the marks below are not
    // added twice. The loader controller registration above takes both registries and stands
    // outside both checks, so it runs on every call.
    if (!reboots.MarkModule("core"))
        return;
    GlobalManager::Reboot::GameRebootUtility::RegisterCoreRebootMarks(reboots);
    // The method is given twice, as text and as a pointer, so a rename of OnReboot has to change
    // both.
    reboots.ExecuteOnRebootAwaited<Data::EnhancedScriptableObject>(1000, "OnReboot",
                                                                   &Data::EnhancedScriptableObject::OnReboot);
}

} // namespace Vesk::Core
