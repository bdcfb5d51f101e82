/*
 * Adds the three dragging components to the type registry under their qualified names, each with
 * MonoBehaviour as its base and with a factory.
 */
#include "gameplay/dragging/DraggingTypes.h"

#include "gameplay/dragging/DragManager.h"
#include "gameplay/dragging/GearDragController.h"
#include "gameplay/dragging/SellArea.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

void RegisterDraggingTypes(Engine::TypeRegistry& types)
{
    // DragManager derives from the AService template, yet is entered directly under MonoBehaviour.
    types.Register<DragManager>("Cogfront.DragManager").Base<Engine::MonoBehaviour>().Factory();
    types.Register<GearDragController>("Cogfront.GearDragController").Base<Engine::MonoBehaviour>().Factory();
    types.Register<SellArea>("Cogfront.SellArea").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Cogfront
