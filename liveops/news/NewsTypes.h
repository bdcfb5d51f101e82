#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::NewsSystem
{

/// Registers the news manager, its history and the news components.
void RegisterNewsTypes(Engine::TypeRegistry& types);

} // namespace Vesk::NewsSystem
