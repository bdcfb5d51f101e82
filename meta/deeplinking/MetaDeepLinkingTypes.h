#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's deep-link preparer.
void RegisterMetaDeepLinkingTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
