#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/ui/UIBehaviour.h"

namespace Vesk::CustomUI
{

/// A child of a radial layout: its weight on the arc, whether it is left out, and where the layout put it.
class RadialLayoutElement : public Engine::UIBehaviour, public Engine::IAssetFieldReader
{
public:
    /// True to leave the child out of the radial layout.
    bool IgnoreLayout() const { return m_IgnoreLayout; }
    /// Sets whether the child is left out and lays out again.
    void SetIgnoreLayout(bool value);
    /// Share of the arc relative to the other children (default 1).
    float ElementWeight() const { return m_ElementWeight; }
    /// Sets the weight and lays out again.
    void SetElementWeight(float value);
    /// Degrees of arc the layout gave this child.
    float CurrentArc() const { return m_CurrentArc; }
    /// Set by the layout.
    void SetCurrentArc(float value) { m_CurrentArc = value; }
    /// Angle of the child's centre, in degrees from the top, as the layout placed it.
    float CurrentAngle() const { return _currentAngle; }
    /// Set by the layout.
    void SetCurrentAngle(float value) { _currentAngle = value; }

    /// Reads "_IgnoreLayout" and "_ElementWeight".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnEnable() override { MarkForRebuild(); }
    void OnDisable() override { MarkForRebuild(); }
    void OnTransformParentChanged() override { MarkForRebuild(); }

private:
    void MarkForRebuild();

    bool m_IgnoreLayout = false;
    float m_ElementWeight = 1.0f;
    float m_CurrentArc = 0.0f;
    float _currentAngle = 0.0f;
};

} // namespace Vesk::CustomUI
