#pragma once

namespace Engine
{

class TypeRegistry;

/// Registers the UI data components (`Engine.Canvas`, `Engine.CanvasGroup`, `Engine.Text`, `Engine.Image`,
/// `Engine.Slider`, `Engine.Toggle`, `Engine.Button`, ...) in the registry's current module. Expects the scene's
/// component types
/// (`Component`, `Behaviour`, `MonoBehaviour`) to be registered by their owner for base-class queries.
void RegisterUiTypes(TypeRegistry& registry);

} // namespace Engine
