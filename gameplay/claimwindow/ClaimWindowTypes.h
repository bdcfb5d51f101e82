#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the claim window, the chest's animation events and the summary reveal.
void RegisterClaimWindowTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
