#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Rewards::Display
{

/// Registers the reward display pool and presets, the instance, definition, generator and currency reward displays
/// and the amount range display.
void RegisterRewardDisplayTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Rewards::Display
