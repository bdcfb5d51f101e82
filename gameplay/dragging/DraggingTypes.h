#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the drag manager, the gears' drag controllers and the sell area.
void RegisterDraggingTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
