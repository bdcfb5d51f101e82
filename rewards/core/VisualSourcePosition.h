#pragma once

#include <optional>

#include "platform/math/Vector3.h"
#include "platform/object/Object.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Vesk::Rewards
{

/// Where a visual claim plays from: a scene transform or a screen position.
struct VisualSourcePosition
{
    Engine::Ptr<Engine::Transform> m_SourceTransform;
    std::optional<Engine::Vector3> m_SourceScreenPosition;

    /// Neither set: invalid.
    VisualSourcePosition() = default;
    /// From a transform (no screen position).
    VisualSourcePosition(Engine::Ptr<Engine::Transform> sourceTransform); // NOLINT: converts implicitly
    /// From a screen position (no transform).
    VisualSourcePosition(Engine::Vector3 sourceScreenPosition); // NOLINT: converts implicitly

    const Engine::Ptr<Engine::Transform>& SourceTransform() const { return m_SourceTransform; }
    const std::optional<Engine::Vector3>& SourceScreenPosition() const { return m_SourceScreenPosition; }
    /// A screen position is set, or the transform is set and its object still exists.
    bool IsValid() const;

    /// For a UI layout transform whose canvas has a camera: that camera's screen position of the transform's world
    /// position (no transform kept). Invalid in every other case.
    static VisualSourcePosition FromTransformScreenPosition(const Engine::Ptr<Engine::Transform>& sourceTransform);
};

} // namespace Vesk::Rewards
