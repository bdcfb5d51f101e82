#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the world-space UI pieces, the health bars, their controller and the level position translator.
void RegisterWorldUITypes(Engine::TypeRegistry& types);

} // namespace Cogfront
