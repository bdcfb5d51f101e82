#pragma once

#include <vector>

#include "platform/ui/layout/LayoutGroup.h"
#include "utils/alignment/HorizontalAlignment.h"

namespace Vesk::CustomUI
{

class RadialLayoutElement;

/// Places its children on an arc around its centre, each taking a share of the arc by its element's weight (a
/// wheel, a fan of cards). The layout runs when enabled and on the toolkit's horizontal input pass; the toolkit's
/// set-layout passes do nothing.
class EnhancedRadialLayout : public Engine::LayoutGroup
{
public:
    /// Where the arc starts relative to the first child (default Center: the arc is centred on the first child).
    Utils::HorizontalAlignment RadialAlignment() const { return m_RadialAlignment; }
    void SetRadialAlignment(Utils::HorizontalAlignment value);
    /// Distance of the children's centres from the layout's centre.
    float Radius() const { return m_Radius; }
    /// Stores a radius that is not approximately the current one and lays out again.
    void SetRadius(float value);
    /// True to go round clockwise instead of counter-clockwise.
    bool ReverseOrder() const { return m_ReverseOrder; }
    void SetReverseOrder(bool value);
    /// Degrees added to the start angle.
    float AngleOffset() const { return m_AngleOffset; }
    void SetAngleOffset(float value);
    /// True to turn each child to face outwards.
    bool RotateElements() const { return m_RotateElements; }
    void SetRotateElements(bool value);
    /// Degrees added to each turned child's rotation.
    float ElementAngleOffset() const { return m_ElementAngleOffset; }
    void SetElementAngleOffset(float value);
    /// Degrees of arc shared by the children (default 360).
    float ArcLength() const { return m_ArcLength; }
    /// Stores an arc length that is not approximately the current one and lays out again.
    void SetArcLength(float value);

    /// The children placed by the last layout, in order.
    const std::vector<Engine::Ptr<RadialLayoutElement>>& Elements() const { return _elements; }

    /// The first element whose arc holds `angle` (degrees from the top), or null.
    Engine::Ptr<RadialLayoutElement> GetElementAtAngle(float angle) const;
    /// `GetElementAtAngle` as a try-pattern.
    bool TryGetElementAtAngle(float angle, Engine::Ptr<RadialLayoutElement>& element) const;
    /// When the children are not turned: clears the element angle offset and the children's rotations.
    void ResetElementAngle();

    /// Lays the children out now.
    void CalculateRadial();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    /// Reads the group's fields and "_RadialAlignment", "_Radius", "_ReverseOrder", "_AngleOffset",
    /// "_RotateElements", "_ElementAngleOffset", "_ArcLength".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnEnable() override;

private:
    float AlignmentOffset(float firstArc) const;

    Utils::HorizontalAlignment m_RadialAlignment = Utils::HorizontalAlignment::Center;
    float m_Radius = 0.0f;
    bool m_ReverseOrder = false;
    float m_AngleOffset = 0.0f;
    bool m_RotateElements = false;
    float m_ElementAngleOffset = 0.0f;
    float m_ArcLength = 360.0f;
    std::vector<Engine::Ptr<RadialLayoutElement>> _elements;
    // Reused by every pass: the collected children, in the order of `_elements`, and the arc boundaries.
    std::vector<Engine::Ptr<Engine::RectTransform>> _children;
    std::vector<float> _boundaries;
};

} // namespace Vesk::CustomUI
