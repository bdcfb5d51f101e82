/*
 * Fills a task's priority and condition from authored data; the condition is read polymorphically,
 * as an interface pointer.
 */
#include "progression/taskqueue/AQueueableTask.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::TaskQueue
{

void AQueueableTask::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Priority", m_Priority);
    context.ReadPolymorphic(fields, "_Condition", m_Condition);
}

} // namespace Vesk::TaskQueue
