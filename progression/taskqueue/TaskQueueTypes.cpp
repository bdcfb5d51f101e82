/*
 * Adds the queue definition and the two task bases to the type registry under fixed names. The
 * bases are marked abstract, as they leave Execute to their subclasses; only the definition gets a
 * factory.
 */
#include "progression/taskqueue/TaskQueueTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "progression/taskqueue/AWindowPopupTask.h"
#include "progression/taskqueue/TaskQueueDefinition.h"

namespace Vesk::TaskQueue
{

void RegisterTaskQueueTypes(Engine::TypeRegistry& registry)
{
    registry.Register<AQueueableTask>("Vesk.TaskQueue.AQueueableTask")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    registry.Register<AWindowPopupTask>("Vesk.TaskQueue.AWindowPopupTask").Base<AQueueableTask>().Abstract();
    registry.Register<TaskQueueDefinition>("Vesk.TaskQueue.TaskQueueDefinition")
        .Base<Engine::ScriptableObject>()
        .Factory();
}

} // namespace Vesk::TaskQueue
