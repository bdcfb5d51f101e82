#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the floating messages: their service, the two message views and the spawn button.
void RegisterMessagesTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
