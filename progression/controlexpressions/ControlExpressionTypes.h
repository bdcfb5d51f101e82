#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::ControlExpressions
{

/// Registers the control expression manager, its handler interface and its action base.
void RegisterControlExpressionTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::ControlExpressions
