#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the reward wrapper skins.
void RegisterRewardWrappersTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
