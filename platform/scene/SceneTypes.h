#pragma once

namespace Engine
{

class TypeRegistry;

/// Registers the scene classes (GameObject, Component, Behaviour, MonoBehaviour, Transform,
/// RectTransform) with their bases, so registered components can be created and cast by type.
/// Safe to call more than once; call it from start-up in the current module.
void RegisterSceneTypes(TypeRegistry& registry);

} // namespace Engine
