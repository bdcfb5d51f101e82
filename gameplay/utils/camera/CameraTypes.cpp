/*
 * Enters the camera and scrolling components and two tween actions in the type registry. Each
 * entry gives a string name, a base type and a factory, and where needed the asset field
 * interface. The names are plain strings, so renaming a class does not change the name it is
 * registered under.
 */
#include "gameplay/utils/camera/CameraTypes.h"

#include "gameplay/utils/camera/CameraService.h"
#include "gameplay/utils/camera/CameraShakeController.h"
#include "gameplay/utils/camera/CameraShakeTrigger.h"
#include "gameplay/utils/camera/HorizontalLayout3D.h"
#include "gameplay/utils/camera/ScrollVisualizationDisplay.h"
#include "gameplay/utils/camera/SpriteGroup.h"
#include "gameplay/utils/camera/TextureScroller.h"
#include "gameplay/utils/camera/TextureScrollerSpeedTweenAction.h"
#include "gameplay/utils/camera/TileScrollController.h"
#include "gameplay/utils/camera/TileScrollSpeedTweenAction.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterCameraTypes(Engine::TypeRegistry& types)
{
    // The two services name MonoBehaviour as their base, leaving out the AService template that
    // they derive from directly in C++.
    types.Register<CameraService>("Cogfront.CameraService").Base<Engine::MonoBehaviour>().Factory();
    types.Register<CameraShakeController>("Cogfront.CameraShakeController").Base<Engine::MonoBehaviour>().Factory();
    // The interface is listed apart from the base because the trigger inherits from both;
    // ReadFields, which fills its settings from an asset, belongs to that interface.
    types.Register<CameraShakeTrigger>("Cogfront.CameraShakeTrigger")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<HorizontalLayout3D>("Cogfront.HorizontalLayout3D")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<SpriteGroup>("Cogfront.SpriteGroup")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<TextureScroller>("Cogfront.TextureScroller")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<TileScrollController>("Cogfront.TileScrollController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Tween actions are not registered as MonoBehaviours; their base is the tween object action
    // with its default template arguments.
    types.Register<TextureScrollerSpeedTweenAction>("Cogfront.TextureScrollerSpeedTweenAction")
        .Base<Vesk::Tweens::ATweenObjectAction<>>()
        .Factory();
    types.Register<TileScrollSpeedTweenAction>("Cogfront.TileScrollSpeedTweenAction")
        .Base<Vesk::Tweens::ATweenObjectAction<>>()
        .Factory();
    types.Register<ScrollVisualizationDisplay>("Cogfront.ScrollVisualizationDisplay")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Cogfront
