#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// The player's base, its lives display and its hit feedback.
void RegisterPlayerBaseTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
