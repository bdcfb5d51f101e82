#pragma once

// Value presets of UI rectangles.

#include "data/snapshots/RectTransformSnapshot.h"
#include "platform/math/Vector2.h"
#include "platform/scene/RectTransform.h"
#include "ui/statecontrols/AStateValuePreset.h"

namespace Vesk::StateControls::StateChange::StateValuePresets
{

/// The minimum and maximum anchor of a UI rectangle.
struct Anchors
{
    /// The lower-left anchor ("_Min").
    Engine::Vector2 Min;
    /// The upper-right anchor ("_Max").
    Engine::Vector2 Max;
    /// Reads "_Min" and "_Max".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

/// Sets a rectangle's anchored position.
class RectTransformAnchoredPositionPreset final
    : public StateValuePreset<RectTransformAnchoredPositionPreset, Engine::RectTransform, Engine::Vector2>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::RectTransform& target) override { target.SetAnchoredPosition(PresetState()); }
};

/// Sets a rectangle's size delta.
class RectTransformSizeDeltaPreset final
    : public StateValuePreset<RectTransformSizeDeltaPreset, Engine::RectTransform, Engine::Vector2>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::RectTransform& target) override { target.SetSizeDelta(PresetState()); }
};

/// Replaces the x of a rectangle's size delta.
class RectTransformSizeDeltaWidthPreset final
    : public StateValuePreset<RectTransformSizeDeltaWidthPreset, Engine::RectTransform, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::RectTransform& target) override { target.SetSizeDelta({PresetState(), target.sizeDelta().y}); }
};

/// Replaces the y of a rectangle's size delta.
class RectTransformSizeDeltaHeightPreset final
    : public StateValuePreset<RectTransformSizeDeltaHeightPreset, Engine::RectTransform, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::RectTransform& target) override { target.SetSizeDelta({target.sizeDelta().x, PresetState()}); }
};

/// Sets a rectangle's pivot.
class RectTransformPivotPreset final
    : public StateValuePreset<RectTransformPivotPreset, Engine::RectTransform, Engine::Vector2>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::RectTransform& target) override { target.SetPivot(PresetState()); }
};

/// Sets a rectangle's minimum anchor, then its maximum anchor.
class RectTransformAnchorsPreset final
    : public StateValuePreset<RectTransformAnchorsPreset, Engine::RectTransform, Anchors>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::RectTransform& target) override
    {
        target.SetAnchorMin(PresetState().Min);
        target.SetAnchorMax(PresetState().Max);
    }
};

/// Leaves a rectangle's minimum offset at (left, bottom) and its maximum offset at (-right, -top), each component set
/// on its own ("_Left", "_Right", "_Top", "_Bottom").
class RectTransformOffsetsPreset final
    : public StateValuePreset<RectTransformOffsetsPreset, Engine::RectTransform, NoValue>
{
public:
    using StateValuePreset::StateValuePreset;
    /// Sets the four offsets.
    void SetOffsets(float left, float right, float top, float bottom);
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Apply(Engine::RectTransform& target) override { Apply(target, m_Left, m_Right, m_Top, m_Bottom); }

private:
    static void Apply(Engine::RectTransform& target, float left, float right, float top, float bottom);

    float m_Left = 0.0f;
    float m_Right = 0.0f;
    float m_Top = 0.0f;
    float m_Bottom = 0.0f;
};

/// Copies another rectangle's anchored position, size delta, pivot and anchors, in that order (the other
/// rectangle is a scene object that code sets).
class RectTransformMatchPreset final
    : public StateValuePreset<RectTransformMatchPreset, Engine::RectTransform, Engine::Weak<Engine::RectTransform>>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::RectTransform& target) override { Match(target, PresetState().lock()); }

private:
    static void Match(Engine::RectTransform& target, const Engine::Ptr<Engine::RectTransform>& source);
};

/// Restores a rectangle snapshot (nothing without one).
class RectTransformSnapshotPreset final : public StateValuePreset<RectTransformSnapshotPreset, Engine::RectTransform,
                                                                  Engine::Ptr<DataStructures::RectTransformSnapshot>>
{
public:
    using StateValuePreset::StateValuePreset;
    RectTransformSnapshotPreset() = default;
    /// A copy holding its own copy of the snapshot.
    RectTransformSnapshotPreset(const RectTransformSnapshotPreset& other);
    /// Reads "_presetState" as a snapshot.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Apply(Engine::RectTransform& target) override { ApplySnapshot(target); }

private:
    void ApplySnapshot(Engine::RectTransform& target) const;
};

} // namespace Vesk::StateControls::StateChange::StateValuePresets
