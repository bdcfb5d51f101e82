#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::Rewards
{

/// Registers the reward divider and its type dividers.
void RegisterDividerTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Rewards
