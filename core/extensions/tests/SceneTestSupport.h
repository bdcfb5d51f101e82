#pragma once

// Small components and tree builders shared by the scene-graph tests.

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"

namespace Vesk::Core::ExtensionMethods::Testing
{

/// An interface some test components implement.
class IMarked
{
public:
    virtual ~IMarked() = default;
};

/// A plain component to search for.
class Marker : public Engine::MonoBehaviour, public IMarked
{
};

/// A component derived from Marker.
class SpecialMarker final : public Marker
{
};

/// Another component kind, unrelated to Marker.
class OtherMarker final : public Engine::MonoBehaviour
{
};

/// Runs delayed calls in tests.
class Runner final : public Engine::MonoBehaviour
{
};

/// A new object named `name` under `parent` (a root for null).
inline Engine::Ptr<Engine::GameObject> MakeObject(const std::string& name,
                                                  const Engine::Ptr<Engine::GameObject>& parent = nullptr)
{
    return Engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
}

} // namespace Vesk::Core::ExtensionMethods::Testing
