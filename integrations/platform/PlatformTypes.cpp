#include "integrations/platform/PlatformTypes.h"

#include "core/loader/ILoadable.h"
#include "integrations/platform/FirebaseCoreManager.h"
#include "integrations/platform/FirebaseWebGLDefinition.h"
#include "integrations/platform/FrameRateAnimatedToggleDisplay.h"
#include "integrations/platform/PlayGamesManager.h"
#include "integrations/platform/PlayGamesSignInButton.h"
#include "platform/reflection/TypeBuilder.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::Integrations
{

void RegisterPlatformTypes(Engine::TypeRegistry& types)
{
    types.Register<Firebase::FirebaseCoreManager>("Vesk.Firebase.FirebaseCoreManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Factory();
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
    types.Register<SocialPlugins::PlayGames::PlayGamesManager>("Vesk.SocialPlugins.PlayGames.PlayGamesManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types
        .Register<SocialPlugins::PlayGames::PlayGamesSignInButton>("Vesk.SocialPlugins.PlayGames.PlayGamesSignInButton")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::Integrations
