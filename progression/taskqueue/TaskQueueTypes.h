#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::TaskQueue
{

/// Registers the queue definition and the task bases.
void RegisterTaskQueueTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::TaskQueue
