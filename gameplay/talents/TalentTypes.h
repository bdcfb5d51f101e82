#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the talents, their translator, their saved chain length, the talent manager and the talent views.
void RegisterTalentTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
