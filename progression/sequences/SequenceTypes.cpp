/*
 * Describes the sequence interfaces, action bases, concrete actions and the global sequencer to
 * the type registry, under their full names. Interfaces come first, then the classes that refer to
 * them, so each sequence type is registered before another entry names it.
 */
#include "progression/sequences/SequenceTypes.h"

#include "core/globalmanager/IUpdateHandler.h"
#include "core/loader/ILoadable.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"
#include "progression/sequences/ACoroutineSequenceAction.h"
#include "progression/sequences/FloatTweenSequenceAction.h"
#include "progression/sequences/GlobalSequencer.h"
#include "progression/sequences/TweenSequenceAction.h"

namespace Vesk::SequenceActions
{

void RegisterSequenceTypes(Engine::TypeRegistry& registry)
{
    registry.Register<ISequenceAction>("Vesk.SequenceActions.ISequenceAction").AsInterface();
    registry.Register<ISequencer>("Vesk.SequenceActions.ISequencer").AsInterface();
    registry.Register<ISequenceContainer>("Vesk.SequenceActions.ISequenceContainer").AsInterface();
    // The C++ inheritance is restated here: both parent interfaces are listed by hand, so a change
    // to the class declaration needs the same change in this chain.
    registry.Register<IGlobalSequencer>("Vesk.SequenceActions.IGlobalSequencer")
        .AsInterface()
        .Interface<ISequencer>()
        .Interface<ISequenceContainer>();

    registry.Register<ASequenceAction>("Vesk.SequenceActions.ASequenceAction").Interface<ISequenceAction>().Abstract();
    registry.Register<ACoroutineSequenceAction>("Vesk.SequenceActions.ACoroutineSequenceAction")
        .Base<ASequenceAction>()
        .Abstract();
    // The two concrete actions get no `Factory`; their constructors need arguments such as a tween
    // or a setter and getter.
    registry.Register<TweenSequenceAction>("Vesk.SequenceActions.TweenSequenceAction").Base<ASequenceAction>();
    registry.Register<FloatTweenSequenceAction>("Vesk.SequenceActions.FloatTweenSequenceAction")
        .Base<ASequenceAction>();

    // The one entry with a `Factory`. Its base is given as `MonoBehaviour`, with the service,
    // update and loading interfaces named directly.
    registry.Register<GlobalSequencer>("Vesk.SequenceActions.GlobalSequencer")
        .Base<Engine::MonoBehaviour>()
        .Interface<IGlobalSequencer>()
        .Interface<Core::GlobalManager::IUpdateHandler>()
        .Interface<Vesk::Loader::ILoadable>()
        .Factory();
}

} // namespace Vesk::SequenceActions
