#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::DeepLinking
{

/// Registers the deep-link service, its adapters, actions, preparers and view steps.
void RegisterDeepLinkingTypes(Engine::TypeRegistry& types);

} // namespace Vesk::DeepLinking
