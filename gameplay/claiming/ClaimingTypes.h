#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's reward claimer, its meta data, window context and context part.
void RegisterClaimingTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
