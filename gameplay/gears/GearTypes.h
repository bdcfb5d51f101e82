#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the gear definitions, speed modifiers, gear actions' base, gear controllers and the gear factory.
void RegisterGearTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
