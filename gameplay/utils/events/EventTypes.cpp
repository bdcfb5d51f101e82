/*
 * Describes four component types to the type registry under string names, each with its base class
 * and, where instances can be created by the registry, a factory. The pointer and drag interfaces
 * of the last two are not listed here.
 */
#include "gameplay/utils/events/EventTypes.h"

#include "gameplay/utils/events/Collider2DEvents.h"
#include "gameplay/utils/events/CompositeCollider2DEvents.h"
#include "gameplay/utils/events/ParentEventPropagator.h"
#include "gameplay/utils/events/ScrollDragConflictManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterEventTypes(Engine::TypeRegistry& types)
{
    // Marked abstract and given no factory: it serves as the base that the two collider-events
    // types below name.
    types.Register<ACollider2DEvents>("Cogfront.ACollider2DEvents").Base<Engine::MonoBehaviour>().Abstract();
    types.Register<Collider2DEvents>("Cogfront.Collider2DEvents")
        .Base<ACollider2DEvents>()
        .Interface<Engine::IAuthoringValidation>()
        .Factory();
    types.Register<CompositeCollider2DEvents>("Cogfront.CompositeCollider2DEvents").Base<ACollider2DEvents>().Factory();
    types.Register<ParentEventPropagator>("Cogfront.ParentEventPropagator").Base<Engine::MonoBehaviour>().Factory();
    types.Register<ScrollDragConflictManager>("Cogfront.ScrollDragConflictManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
