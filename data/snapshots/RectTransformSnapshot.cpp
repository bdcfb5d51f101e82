#include "data/snapshots/RectTransformSnapshot.h"

#include "data/snapshots/SnapshotValues.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::DataStructures
{

namespace
{
const Engine::RectTransform& Present(const Engine::Ptr<Engine::RectTransform>& rectTransform)
{
    if (!Engine::IsAlive(rectTransform))
        throw Engine::NullReferenceException();
    return *rectTransform;
}
} // namespace

RectTransformSnapshot::RectTransformSnapshot(const Engine::Ptr<Engine::RectTransform>& rectTransform)
{
    FromRectTransform(rectTransform);
}

RectTransformSnapshot::RectTransformSnapshot(Engine::Vector3 anchoredPosition, Engine::Quaternion rotation,
                                             Engine::Vector3 scale, Engine::Vector2 sizeDelta,
                                             Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                             Engine::Vector2 pivot)
    : m_AnchoredPosition(anchoredPosition), m_SizeDelta(sizeDelta), m_AnchorMin(anchorMin), m_AnchorMax(anchorMax),
      m_Pivot(pivot), m_Rotation(rotation), m_LocalScale(scale)
{
}

RectTransformSnapshot::RectTransformSnapshot(Engine::Vector3 anchoredPosition, Engine::Quaternion rotation,
                                             Engine::Vector3 scale, Engine::Vector2 sizeDelta)
    : RectTransformSnapshot(anchoredPosition, rotation, scale, sizeDelta, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f})
{
}

void RectTransformSnapshot::FromRectTransform(const Engine::Ptr<Engine::RectTransform>& rectTransform)
{
    const Engine::RectTransform& source = Present(rectTransform);
    const Engine::Vector2 anchored = source.anchoredPosition();
    m_AnchoredPosition = {anchored.x, anchored.y, 0.0f};
    m_Rotation = source.rotation();
    m_LocalScale = source.localScale();
    m_SizeDelta = source.sizeDelta();
    m_AnchorMin = source.anchorMin();
    m_AnchorMax = source.anchorMax();
    m_Pivot = source.pivot();
}

void RectTransformSnapshot::ApplyTo(const Engine::Ptr<Engine::RectTransform>& rectTransform) const
{
    Present(rectTransform);
    rectTransform->SetAnchoredPosition({m_AnchoredPosition.x, m_AnchoredPosition.y});
    rectTransform->SetRotation(m_Rotation);
    rectTransform->SetLocalScale(m_LocalScale);
    rectTransform->SetSizeDelta(m_SizeDelta);
    rectTransform->SetAnchorMin(m_AnchorMin);
    rectTransform->SetAnchorMax(m_AnchorMax);
    rectTransform->SetPivot(m_Pivot);
}

bool RectTransformSnapshot::Equals(const RectTransformSnapshot* snapshot) const
{
    using namespace SnapshotValues;
    return snapshot != nullptr && Same(m_AnchoredPosition, snapshot->m_AnchoredPosition) &&
           Same(m_SizeDelta, snapshot->m_SizeDelta) && Same(m_AnchorMin, snapshot->m_AnchorMin) &&
           Same(m_AnchorMax, snapshot->m_AnchorMax) && Same(m_Pivot, snapshot->m_Pivot) &&
           SameRotation(m_Rotation, snapshot->m_Rotation) && Same(m_LocalScale, snapshot->m_LocalScale);
}

bool RectTransformSnapshot::Equals(const Engine::Object* object) const
{
    return SnapshotValues::EqualsObject(*this, object);
}

int32_t RectTransformSnapshot::GetHashCode() const
{
    using namespace SnapshotValues;
    int32_t hash = Hash(m_AnchoredPosition);
    hash = Combine(hash, m_SizeDelta);
    hash = Combine(hash, m_AnchorMin);
    hash = Combine(hash, m_AnchorMax);
    hash = Combine(hash, m_Pivot);
    hash = Combine(hash, m_Rotation);
    return Combine(hash, m_LocalScale);
}

void RectTransformSnapshot::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SnapshotValues::ReadVector3(context, fields, "_AnchoredPosition", "_Position", m_AnchoredPosition);
    context.Read(fields, "_SizeDelta", m_SizeDelta);
    context.Read(fields, "_AnchorMin", m_AnchorMin);
    context.Read(fields, "_AnchorMax", m_AnchorMax);
    context.Read(fields, "_Pivot", m_Pivot);
    SnapshotValues::ReadQuaternion(context, fields, "_Rotation", m_Rotation);
    SnapshotValues::ReadVector3(context, fields, "_LocalScale", "_Scale", m_LocalScale);
}

} // namespace Vesk::DataStructures
