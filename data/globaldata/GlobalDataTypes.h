#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Data
{

/// Registers the global data registry, its records, its start-up load item, callbacks and attribute.
void RegisterGlobalDataTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Data
