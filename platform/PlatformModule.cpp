/*
 * Brings the platform's parts together at three moments: their types enter a registry, their
 * per-frame work is hooked into a runtime, and their process-wide state is wiped between tests.
 * The functions do not call one another and mostly pass the work on to the part concerned.
 * Registration and attachment act on the object handed in, whereas the reset takes none and
 * reaches static state directly. A new service may therefore need an entry in more than one of the
 * lists.
 */
#include "platform/PlatformModule.h"

#include "platform/adnetworks/AdInMoSdk.h"
#include "platform/android/AndroidJava.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/audio/AudioSource.h"
#include "platform/attribution/SingularSdk.h"
#include "platform/audio/AudioTypes.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/backend/CloudSaveService.h"
#include "platform/backend/LocalGameBackend.h"
#include "platform/camerashake/CameraImpulseSource.h"
#include "platform/consent/ConsentPlatform.h"
#include "platform/crash/CrashReporting.h"
#include "platform/input/Input.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/LocalizationTypes.h"
#include "platform/pooling/Pool.h"
#include "platform/pooling/PoolingTypes.h"
#include "platform/profanity/ProfanityFilter.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/purchasing/PurchasingClient.h"
#include "platform/physics2d/Physics2DTypes.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/LayerMask.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Screen.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SystemInfo.h"
#include "platform/scene/SceneTypes.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/UiTypes.h"
#include "platform/video/VideoPlayer.h"

namespace Engine
{

void RegisterPlatformTypes(TypeRegistry& registry)
{
    // The prefab type is registered last, so its presence means the whole module is in.
    if (registry.Find<Prefab>() != nullptr)
        return;
    // The module may exist while Prefab is still absent, for instance when a few types were
    // registered beforehand. It is then taken up again instead of being added twice.
    if (registry.FindModule("platform") == nullptr)
        registry.AddModule(ModuleInfo{"platform", "Engine.Platform", false, {}});
    else
        registry.UseModule("platform");
    // Object has its own check because it can be present before the rest. The registrations below
    // have none here and rely on the early return above when this function is called again.
    if (registry.Find<Object>() == nullptr)
        registry.Register<Object>("Engine.Object");
    RegisterSceneTypes(registry);
    RegisterAssetTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterAudioTypes(registry);
    RegisterLocalizationTypes(registry);
    RegisterPoolingTypes(registry);
    RegisterPhysics2DTypes(registry);
    RegisterAdInMoTypes(registry);
    registry.Register<SingularSdkComponent>("Engine.SingularSdkComponent")
        .Base<MonoBehaviour>()
        .Interface<IAssetFieldReader>()
        .Factory();
    registry.Register<ProfanityWordList>("Engine.ProfanityWordList").Base<ScriptableObject>().Factory();
    registry.Register<CameraImpulseSource>("Engine.CameraImpulseSource").Base<MonoBehaviour>().Factory();
    registry.Register<VideoPlayer>("Engine.VideoPlayer").Base<MonoBehaviour>().Factory();
    // Keep this last: the check at the top looks for Prefab alone, so it could not vouch for a
    // type registered after it.
    registry.Register<Prefab>("Engine.Prefab").Base<ScriptableObject>().Factory();
}

// Nothing here remembers which runtimes were served; a second call with the same runtime hands it
// to every service again.
void AttachPlatformServices(Runtime& runtime)
{
    TweenManager::AttachToRuntime(runtime);
    CanvasUpdateRegistry::AttachToRuntime(runtime);
    Input::AttachToRuntime(runtime);
    Animation::AttachToRuntime(runtime);
    Animator::AttachToRuntime(runtime);
    AudioSource::AttachToRuntime(runtime);
    LocalizationService::AttachToRuntime(runtime);
    Physics2D::AttachToRuntime(runtime);
}

// Each service is named by hand, so static state that is not reset here carries over into the next
// test of the same process. Besides the larger services this covers layer names, the Android
// bridge, system information, pools, purchasing and video playback.
void ResetPlatformServicesForTests()
{
    TweenManager::KillAll();
    Addressables::ResetForTests();
    PrefabRegistry::Clear();
    Screen::ResetForTests();
    Input::ResetForTests();
    Clipboard::ResetForTests();
    CanvasUpdateRegistry::Clear();
    LayerMask::ResetLayerNames();
    AndroidJava::SetBridge(nullptr);
    ConsentPlatform::SetCurrent(nullptr);
    CrashReporting::Reset();
    Camera::SetRasterizer({});
    LocalizationService::ResetForTests();
    SystemInfo::ResetForTests();
    Pool::ResetForTests();
    Physics2D::ResetForTests();
    Purchasing::PurchasingClient::ResetForTests();
    VideoPlayback::SetCurrent(nullptr);
    // The headless backend services hold the store of the data folder they were first used with.
    GameServices::AuthenticationService::SetCurrent(nullptr);
    GameServices::CloudSaveService::SetCurrent(nullptr);
    // Comes after both services have been let go, so neither is still the current one when the
    // shared backend is dropped.
    GameServices::LocalGameBackend::ResetShared();
}

} // namespace Engine
