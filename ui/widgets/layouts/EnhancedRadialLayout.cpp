/*
 * Places child rects on a circle, gives each an arc in proportion to its weight, and finds the
 * child at a given angle. CalculateRadial does all the placing: it collects the children, lays out
 * the arc boundaries and writes positions, arcs and angles. The lookup works from the arcs and
 * angles stored on the elements, so it reflects the last calculation. Placement angles count from
 * the positive x axis, while the stored and looked-up angles are 90 less, which makes 0 the top of
 * the circle.
 */
#include "ui/widgets/layouts/EnhancedRadialLayout.h"

#include <cmath>

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/widgets/layouts/RadialLayoutElement.h"

namespace Vesk::CustomUI
{

namespace
{
float Modulo360(float angle)
{
    // fmod keeps the sign of its input: 450 gives 90, but -90 stays -90 and needs the added turn
    // to become 270.
    float result = std::fmod(angle, 360.0f);
    if (result < 0.0f)
        result += 360.0f;
    // fmod of a tiny negative angle plus 360 rounds to 360 itself.
    return result >= 360.0f ? 0.0f : result;
}

// A negative or non-finite weight would push the other children's arcs past the layout's arc.
float UsableWeight(float weight) { return std::isfinite(weight) && weight > 0.0f ? weight : 0.0f; }
} // namespace

void EnhancedRadialLayout::SetRadialAlignment(Utils::HorizontalAlignment value)
{
    SetProperty(m_RadialAlignment, value);
}

void EnhancedRadialLayout::SetRadius(float value)
{
    // The radius and the arc length recalculate at once, and a nearly equal value is skipped.
    if (Engine::Mathf::Approximately(m_Radius, value))
        return;
    m_Radius = value;
    CalculateRadial();
}

void EnhancedRadialLayout::SetReverseOrder(bool value) { SetProperty(m_ReverseOrder, value); }

void EnhancedRadialLayout::SetAngleOffset(float value) { SetProperty(m_AngleOffset, value); }

void EnhancedRadialLayout::SetRotateElements(bool value) { SetProperty(m_RotateElements, value); }

void EnhancedRadialLayout::SetElementAngleOffset(float value) { SetProperty(m_ElementAngleOffset, value); }

void EnhancedRadialLayout::SetArcLength(float value)
{
    if (Engine::Mathf::Approximately(m_ArcLength, value))
        return;
    m_ArcLength = value;
    CalculateRadial();
}

void EnhancedRadialLayout::OnEnable()
{
    LayoutGroup::OnEnable();
    CalculateRadial();
}

void EnhancedRadialLayout::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateRadial();
}

float EnhancedRadialLayout::AlignmentOffset(float firstArc) const
{
    // Example with an arc of 90, three equal children and no angle offset: the first arc is 30, so
    // half is 30. Center places the children at 60, 90 and 120 degrees, Left at 30, 60 and 90,
    // Right at 90, 120 and 150. Reversing the order keeps these places and fills them from the
    // other end.
    const float half = m_ArcLength / 2.0f - firstArc / 2.0f;
    switch (m_RadialAlignment)
    {
    case Utils::HorizontalAlignment::Left:
        return m_ReverseOrder ? 0.0f : firstArc - m_ArcLength;
    case Utils::HorizontalAlignment::Right:
        return m_ReverseOrder ? m_ArcLength - firstArc : 0.0f;
    case Utils::HorizontalAlignment::Center:
    default:
        return m_ReverseOrder ? half : -half;
    }
}

void EnhancedRadialLayout::CalculateRadial()
{
    // Cleared before the early returns, so a lookup can't find children from an earlier
    // calculation.
    _elements.clear();
    _children.clear();
    const Engine::RectTransform* own = rectTransformRaw();
    if (own == nullptr)
        return;
    float totalWeight = 0.0f;
    for (const Engine::Ptr<Engine::GameObject>& child : own->childObjects())
    {
        auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(child->transform());
        if (rect == nullptr)
            continue;
        Engine::Ptr<RadialLayoutElement> element = child->GetComponent<RadialLayoutElement>();
        // A child without an element gets one, since the weight is read from it and the arc and
        // angle are stored on it.
        if (element == nullptr)
            element = child->AddComponent<RadialLayoutElement>();
        if (element->IgnoreLayout())
            continue;
        _children.push_back(std::move(rect));
        _elements.push_back(element);
        totalWeight += UsableWeight(element->ElementWeight());
    }
    // Besides preventing a division by zero, this covers a layout without children, for which
    // front() below would be undefined. The children keep their places.
    if (totalWeight < Engine::Mathf::Epsilon)
        return;

    _boundaries.clear();
    // The added 90 puts an angle offset of 0 at the top of the circle.
    float boundary = m_AngleOffset + 90.0f;
    const float firstArc = UsableWeight(_elements.front()->ElementWeight()) / totalWeight * m_ArcLength;
    boundary += AlignmentOffset(firstArc);
    _boundaries.push_back(boundary);
    for (const Engine::Ptr<RadialLayoutElement>& element : _elements)
    {
        // Weights 1, 1 and 2 on an arc of 360 give 90, 90 and 180.
        const float arc = UsableWeight(element->ElementWeight()) / totalWeight * m_ArcLength;
        element->SetCurrentArc(arc);
        boundary = m_ReverseOrder ? boundary - arc : boundary + arc;
        // There is one boundary more than there are children, which is why index + 1 is valid in
        // the loop below.
        _boundaries.push_back(boundary);
    }

    // Centres are shifted back by half the first arc, so that the first child's centre lies on the start angle.
    const float halfFirst = _boundaries.size() >= 2 ? (_boundaries[1] - _boundaries[0]) / 2.0f : 0.0f;
    for (size_t index = 0; index < _children.size(); ++index)
    {
        Engine::RectTransform& child = *_children[index];
        // An inactive child isn't moved, but its arc was counted above, so its place stays open.
        if (!child.gameObject()->activeSelf())
            continue;
        // For arcs of 90, 90 and 180 starting at 90, the boundaries are 90, 180, 270 and 450, and
        // the centres 90, 180 and 315. The stored angles are then 0, 90 and 225.
        const float angle = (_boundaries[index] + _boundaries[index + 1]) / 2.0f - halfFirst;
        const float radians = angle * Engine::Mathf::Deg2Rad;
        child.SetLocalPosition(Engine::Vector3(m_Radius * std::cos(radians), m_Radius * std::sin(radians), 0.0f));
        if (m_RotateElements)
            child.SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angle + m_ElementAngleOffset - 90.0f));
        _elements[index]->SetCurrentAngle(angle - 90.0f);
    }
}

Engine::Ptr<RadialLayoutElement> EnhancedRadialLayout::GetElementAtAngle(float angle) const
{
    // In reverse order the children run the other way round, so the angle is mirrored: 90 looks
    // for 270.
    const float wanted = Modulo360(m_ReverseOrder ? -angle : angle);
    for (const Engine::Ptr<RadialLayoutElement>& element : _elements)
    {
        const float halfArc = std::abs(element->CurrentArc()) / 2.0f;
        // A full turn would wrap onto a single point.
        if (halfArc * 2.0f >= 360.0f)
            return element;
        const float from = Modulo360(element->CurrentAngle() - halfArc);
        const float to = Modulo360(element->CurrentAngle() + halfArc);
        // An arc across 0 has from above to. For 315 to 45, both 350 and 10 are inside. Both ends
        // count, so on a shared boundary the earlier element is returned.
        const bool inside = from <= to ? (wanted >= from && wanted <= to) : (wanted >= from || wanted <= to);
        if (inside)
            return element;
    }
    return nullptr;
}

bool EnhancedRadialLayout::TryGetElementAtAngle(float angle, Engine::Ptr<RadialLayoutElement>& element) const
{
    element = GetElementAtAngle(angle);
    return element != nullptr;
}

void EnhancedRadialLayout::ResetElementAngle()
{
    // While elements are rotated, CalculateRadial sets their rotation, so there is nothing to
    // reset.
    if (m_RotateElements)
        return;
    m_ElementAngleOffset = 0.0f;
    for (const Engine::Ptr<RadialLayoutElement>& element : _elements)
        if (Engine::Ptr<Engine::Transform> transform = element->transform())
            transform->SetLocalRotation(Engine::Quaternion::identity());
}

void EnhancedRadialLayout::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The fields are set without a recalculation; they take effect with the next CalculateRadial,
    // for example from OnEnable.
    LayoutGroup::ReadFields(fields, context);
    context.Read(fields, "_RadialAlignment", m_RadialAlignment,
                 Engine::AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    context.Read(fields, "_Radius", m_Radius);
    context.Read(fields, "_ReverseOrder", m_ReverseOrder);
    context.Read(fields, "_AngleOffset", m_AngleOffset);
    context.Read(fields, "_RotateElements", m_RotateElements);
    context.Read(fields, "_ElementAngleOffset", m_ElementAngleOffset);
    context.Read(fields, "_ArcLength", m_ArcLength);
}

} // namespace Vesk::CustomUI
