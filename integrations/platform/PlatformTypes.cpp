/*
 * Adds the platform integrations to the type registry. Each entry ties a C++ class to its full
 * dotted name, its base or interfaces, and either a factory or an abstract mark. The names are
 * plain strings, so renaming a class or namespace does not change them by itself.
 */
#include "integrations/platform/PlatformTypes.h"

#include "core/loader/ILoadable.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "integrations/platform/APlayGamesPCInputManager.h"
#include "integrations/platform/FirebaseCoreManager.h"
#include "integrations/platform/FirebaseWebGLDefinition.h"
#include "integrations/platform/FrameRateAnimatedToggleDisplay.h"
#include "integrations/platform/PerformanceTunerManager.h"
#include "integrations/platform/PlayGamesManager.h"
#include "integrations/platform/PlayGamesSignInButton.h"
#include "integrations/platform/SmartlookManager.h"
#include "integrations/platform/SmartlookSettings.h"
#include "integrations/platform/UserTrackedState.h"
#include "integrations/platform/WebGLBridges.h"
#include "platform/reflection/TypeBuilder.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::Integrations
{

void RegisterPlatformTypes(Engine::TypeRegistry& types)
{
    // The class derives directly from the ALoadableServiceManager template; the entry names
    // MonoBehaviour and ILoadable instead of that template instance.
    types.Register<Firebase::FirebaseCoreManager>("Vesk.Firebase.FirebaseCoreManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Factory();
    // IAssetFieldReader is not listed, although the class reads fields: its ReadFields overrides
    // one it inherits through ScriptableObject.
    types
        .Register<External::FirebaseExtensions::FirebaseWebGLDefinition>(
            "Vesk.External.FirebaseExtensions.FirebaseWebGLDefinition")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types
        .Register<Utils::FrameRateSetting::FrameRateAnimatedToggleDisplay>(
            "Vesk.Utils.FrameRateSetting.FrameRateAnimatedToggleDisplay")
        .Base<View::AViewBehaviour>()
        .Factory();
    // Listed as a field reader but not as ILoadable, unlike the Firebase, Smartlook and
    // performance tuner managers.
    types.Register<SocialPlugins::PlayGames::PlayGamesManager>("Vesk.SocialPlugins.PlayGames.PlayGamesManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types
        .Register<SocialPlugins::PlayGames::PlayGamesSignInButton>("Vesk.SocialPlugins.PlayGames.PlayGamesSignInButton")
        .Base<Engine::MonoBehaviour>()
        .Factory();

    types.Register<Smartlook::SmartlookSettings>("Vesk.Smartlook.SmartlookSettings")
        .Base<Engine::ScriptableObject>()
        .Factory();
    // The common base of the three triggers below. It has no factory, so only the concrete
    // triggers can be created through their entries, and it carries the field reader interface
    // that they do not repeat.
    types.Register<Smartlook::ASmartLookTrigger>("Vesk.Smartlook.ASmartLookTrigger")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<Smartlook::FirstSessionSmartLookTrigger>("Vesk.Smartlook.FirstSessionSmartLookTrigger")
        .Base<Smartlook::ASmartLookTrigger>()
        .Factory();
    types.Register<Smartlook::LaterSessionSmartLookTrigger>("Vesk.Smartlook.LaterSessionSmartLookTrigger")
        .Base<Smartlook::ASmartLookTrigger>()
        .Factory();
    types.Register<Smartlook::PurchaseSmartLookTrigger>("Vesk.Smartlook.PurchaseSmartLookTrigger")
        .Base<Smartlook::ASmartLookTrigger>()
        .Factory();
    // The only entry here with the persistent container interface; its base is a variable type,
    // not a component or a scriptable object.
    types.Register<Smartlook::UserTrackedStatePersistantVariable>("Vesk.Smartlook.UserTrackedStatePersistantVariable")
        .Base<DataStructures::Variables::AVariable<>>()
        .Interface<Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
    // Carries both interfaces: ILoadable for its part in loading and IAssetFieldReader for its
    // authored fields.
    types.Register<Smartlook::SmartlookManager>("Vesk.Smartlook.SmartlookManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();

    // Stays registered as a loadable although its load does no work, so it can still be created
    // and loaded like the other services.
    types
        .Register<GooglePlay::PerformanceTuner::PerformanceTunerManager>(
            "Vesk.GooglePlay.PerformanceTuner.PerformanceTunerManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Factory();
    // Marked abstract because its constructor is protected: a factory could not create it
    // directly, only a derived class can.
    types
        .Register<Utils::Android::GooglePlayOnPC::Input::APlayGamesPCInputManager>(
            "Vesk.Utils.Android.GooglePlayOnPC.Input.APlayGamesPCInputManager")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    types.Register<Utils::WebGL::CrazyGamesLoginButton>("Vesk.Utils.WebGL.CrazyGamesLoginButton")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Integrations
