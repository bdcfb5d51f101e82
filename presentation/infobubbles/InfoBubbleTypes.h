#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::InfoBubbles
{

/// Registers the bubble manager, the bubbles, their buttons and definitions.
void RegisterInfoBubbleTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::InfoBubbles
