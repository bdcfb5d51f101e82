#pragma once

namespace Engine
{

class TypeRegistry;

/// Registers the UI components (`Engine.Canvas`, `Engine.CanvasGroup`, `Engine.Text`, `Engine.RichTextLabel`,
/// `Engine.Image`, `Engine.Button`, `Engine.Slider`, `Engine.Toggle`, the layout components, `Engine.EventSystem`,
/// ...) and `Engine.FontAsset` in the registry's current module. Expects the scene's component types (`Component`,
/// `Behaviour`, `MonoBehaviour`) and `ScriptableObject` to be registered by their owners for base-class queries.
void RegisterUiTypes(TypeRegistry& registry);

} // namespace Engine
