#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the talents, their translator, their saved chain length and the talent manager.
void RegisterTalentTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
