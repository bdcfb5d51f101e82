/*
 * Registers the level's view components with the type registry, each under a string name and with
 * a factory. The registry has to be given a component here before it can be created by name. Plain
 * components name MonoBehaviour as their base, window controllers the common window base.
 */
#include "gameplay/levelviews/LevelViewTypes.h"

#include "gameplay/levelviews/LevelButtons.h"
#include "gameplay/levelviews/LevelWindows.h"
#include "gameplay/levelviews/WaveProgressDisplay.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterLevelViewTypes(Engine::TypeRegistry& types)
{
    types.Register<PlayCurrentLevelButton>("Cogfront.PlayCurrentLevelButton").Base<Engine::MonoBehaviour>().Factory();
    types.Register<BackToMenuButton>("Cogfront.BackToMenuButton").Base<Engine::MonoBehaviour>().Factory();
    // The class derives from a WindowController template instance, but the base given to the
    // registry is the non-template BaseWindowController.
    types.Register<PauseWindowController>("Cogfront.PauseWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
    types.Register<AfterLevelWindowController>("Cogfront.AfterLevelWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
    types.Register<WaveMarkerDisplay>("Cogfront.WaveMarkerDisplay").Base<Engine::MonoBehaviour>().Factory();
    types.Register<WaveProgressDisplay>("Cogfront.WaveProgressDisplay").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Cogfront
