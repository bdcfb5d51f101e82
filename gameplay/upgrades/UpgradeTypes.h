#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the unit upgrade card and the upgrades screen.
void RegisterUpgradeTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
