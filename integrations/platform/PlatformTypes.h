#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Integrations
{

/// Registers the platform integrations: the app platform's core service, Play Games, the frame rate, session
/// recording and the empty bridges.
void RegisterPlatformTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Integrations
