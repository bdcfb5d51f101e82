/*
 * Loads, copies and applies the rectangle presets whose work goes beyond a single setter call.
 * Offsets and anchors are read field by field, while a snapshot is built as a separate object
 * before it becomes the preset state. On apply, a missing match source or snapshot leaves the
 * target rectangle as it was.
 */
#include "ui/statecontrols/valuepresets/RectTransformValuePresets.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::StateControls::StateChange::StateValuePresets
{

void Anchors::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Min", Min);
    context.Read(fields, "_Max", Max);
}

void RectTransformOffsetsPreset::SetOffsets(float left, float right, float top, float bottom)
{
    m_Left = left;
    m_Right = right;
    m_Top = top;
    m_Bottom = bottom;
}

void RectTransformOffsetsPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Left", m_Left);
    context.Read(fields, "_Right", m_Right);
    context.Read(fields, "_Top", m_Top);
    context.Read(fields, "_Bottom", m_Bottom);
}

// Right and top are insets, so their signs flip: left 10, right 20, top 5, bottom 8 ends with
// minimum offset (10, 8) and maximum offset (-20, -5).
void RectTransformOffsetsPreset::Apply(Engine::RectTransform& target, float left, float right, float top, float bottom)
{
    // One component at a time: each write reads the other component back from the rectangle.
    target.SetOffsetMin({left, target.offsetMin().y});
    target.SetOffsetMin({target.offsetMin().x, bottom});
    target.SetOffsetMax({-right, target.offsetMax().y});
    target.SetOffsetMax({target.offsetMax().x, -top});
}

void RectTransformMatchPreset::Match(Engine::RectTransform& target, const Engine::Ptr<Engine::RectTransform>& source)
{
    // The source is held weakly, so it can be gone by now; the target then keeps all its values.
    if (!Engine::IsAlive(source))
        return;
    target.SetAnchoredPosition(source->anchoredPosition());
    target.SetSizeDelta(source->sizeDelta());
    target.SetPivot(source->pivot());
    target.SetAnchorMin(source->anchorMin());
    target.SetAnchorMax(source->anchorMax());
}

RectTransformSnapshotPreset::RectTransformSnapshotPreset(const RectTransformSnapshotPreset& other)
    : StateValuePreset(other)
{
    // Builds a new snapshot from the seven values so that the two presets don't share one object;
    // a null snapshot has nothing to rebuild.
    if (const auto& snapshot = other.PresetState())
    {
        auto copy = Engine::MakeObject<DataStructures::RectTransformSnapshot>(
            snapshot->AnchoredPosition(), snapshot->Rotation(), snapshot->LocalScale(), snapshot->SizeDelta(),
            snapshot->AnchorMin(), snapshot->AnchorMax(), snapshot->Pivot());
        SetPresetState(std::move(copy));
    }
}

void RectTransformSnapshotPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    auto snapshot = Engine::MakeObject<DataStructures::RectTransformSnapshot>();
    // The new snapshot is installed only when the read reports success; otherwise the current
    // preset state stays.
    if (context.ReadObject(fields, "_presetState", [&snapshot, &context](const Engine::Json& object) {
            context.ReadFieldsOf(*snapshot, object);
        }))
        SetPresetState(std::move(snapshot));
}

void RectTransformSnapshotPreset::ApplySnapshot(Engine::RectTransform& target) const
{
    // ApplyTo takes a shared pointer, so the target must already be owned by one for
    // shared_from_this to work.
    if (PresetState())
        PresetState()->ApplyTo(std::static_pointer_cast<Engine::RectTransform>(target.shared_from_this()));
}

} // namespace Vesk::StateControls::StateChange::StateValuePresets
