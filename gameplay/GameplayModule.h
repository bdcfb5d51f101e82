#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the rewards module and every module below it, then the gameplay module ("Cogfront") and its types;
/// runs once per type registry. The game's start-up calls this one function.
void RegisterGameplayModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Cogfront
