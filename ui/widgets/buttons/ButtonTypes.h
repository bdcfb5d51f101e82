#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::CustomUI
{

/// Registers the toggle-driving, invisible and observer buttons.
void RegisterButtonTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::CustomUI
