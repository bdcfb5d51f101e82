#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the tap particle controller.
void RegisterTapTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
