#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the reward wrappers: skins, visual definitions with their translator, the global data of the two
/// kinds, the reward instance and its displays.
void RegisterRewardWrappersTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
