#pragma once

#include <cstdint>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "platform/scene/RectTransform.h"

namespace Vesk::DataStructures
{

/// The layout of a UI rectangle: captured from one rectangle transform and put back on it (or another) later.
/// The rotation is the world rotation, so a snapshot reproduces the look under a differently rotated parent.
class RectTransformSnapshot : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// Rotation identity, scale one, every other field zero.
    RectTransformSnapshot() = default;
    /// The layout of `rectTransform` (NullReferenceException when it is missing or destroyed).
    explicit RectTransformSnapshot(const Engine::Ptr<Engine::RectTransform>& rectTransform);
    /// A snapshot of the given values.
    RectTransformSnapshot(Engine::Vector3 anchoredPosition, Engine::Quaternion rotation, Engine::Vector3 scale,
                          Engine::Vector2 sizeDelta, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                          Engine::Vector2 pivot);
    /// A snapshot of the given values, anchored and pivoted at the centre (0.5, 0.5).
    RectTransformSnapshot(Engine::Vector3 anchoredPosition, Engine::Quaternion rotation, Engine::Vector3 scale,
                          Engine::Vector2 sizeDelta);

    /// The anchored position; only x and y are applied ("_AnchoredPosition", formerly "_Position").
    Engine::Vector3 AnchoredPosition() const { return m_AnchoredPosition; }
    /// Sets the anchored position.
    void SetAnchoredPosition(Engine::Vector3 value) { m_AnchoredPosition = value; }
    /// The size added to the distance between the anchors ("_SizeDelta").
    Engine::Vector2 SizeDelta() const { return m_SizeDelta; }
    /// Sets the size delta.
    void SetSizeDelta(Engine::Vector2 value) { m_SizeDelta = value; }
    /// The lower-left anchor ("_AnchorMin").
    Engine::Vector2 AnchorMin() const { return m_AnchorMin; }
    /// Sets the lower-left anchor.
    void SetAnchorMin(Engine::Vector2 value) { m_AnchorMin = value; }
    /// The upper-right anchor ("_AnchorMax").
    Engine::Vector2 AnchorMax() const { return m_AnchorMax; }
    /// Sets the upper-right anchor.
    void SetAnchorMax(Engine::Vector2 value) { m_AnchorMax = value; }
    /// The pivot ("_Pivot").
    Engine::Vector2 Pivot() const { return m_Pivot; }
    /// Sets the pivot.
    void SetPivot(Engine::Vector2 value) { m_Pivot = value; }
    /// The world rotation ("_Rotation").
    Engine::Quaternion Rotation() const { return m_Rotation; }
    /// Sets the world rotation.
    void SetRotation(Engine::Quaternion value) { m_Rotation = value; }
    /// The local scale ("_LocalScale", formerly "_Scale").
    Engine::Vector3 LocalScale() const { return m_LocalScale; }
    /// Sets the local scale.
    void SetLocalScale(Engine::Vector3 value) { m_LocalScale = value; }

    /// Captures anchored position (z = 0), world rotation, local scale, size delta, anchors and pivot.
    void FromRectTransform(const Engine::Ptr<Engine::RectTransform>& rectTransform);
    /// Writes anchored position (x, y; the target keeps its z), world rotation, local scale, size delta, anchors
    /// and pivot, in that order.
    void ApplyTo(const Engine::Ptr<Engine::RectTransform>& rectTransform) const;

    /// Every component equal (the rotation's NaNs equal each other); false for none.
    bool Equals(const RectTransformSnapshot* snapshot) const;
    /// False for none and for another runtime type, true for this very object, else the snapshot comparison.
    bool Equals(const Engine::Object* object) const;
    /// Combines the fields' hashes in declaration order (h x 397 ^ next).
    int32_t GetHashCode() const;

    /// Reads the fields, and the older names of the anchored position and the scale.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Vector3 m_AnchoredPosition;
    Engine::Vector2 m_SizeDelta;
    Engine::Vector2 m_AnchorMin;
    Engine::Vector2 m_AnchorMax;
    Engine::Vector2 m_Pivot;
    Engine::Quaternion m_Rotation = Engine::Quaternion::identity();
    Engine::Vector3 m_LocalScale = Engine::Vector3::one();
};

} // namespace Vesk::DataStructures
