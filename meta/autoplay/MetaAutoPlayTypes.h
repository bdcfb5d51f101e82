#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the driver that plays tutorial steps for the automatic player.
void RegisterMetaAutoPlayTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
