#pragma once

#include "data/values/MinMaxVector2.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "ui/statecontrols/AStateValuePreset.h"
#include "view/camerautils/AResponsiveBehaviour.h"

namespace Engine
{
class Camera;
} // namespace Engine

namespace Cogfront::Entities::View::General::Scripts
{

/// Keeps a world object at a viewport point of the game camera (the camera service's, else the main camera), moved
/// by an offset in world units; placed again when the screen changes.
class ViewportAnchor : public Vesk::CameraUtils::AResponsiveBehaviour, public Engine::IAssetFieldReader
{
public:
    /// From (0, 0) at the bottom left to (1, 1) at the top right, within its limits.
    Vesk::DataStructures::MinMaxVector2 m_AnchorPoint;
    Engine::Vector3 m_Offset;

    Engine::Vector3 Offset() const { return m_Offset; }
    /// Stores the offset and places the object again.
    void SetOffset(Engine::Vector3 offset);
    /// Stores the point within the limits and places the object again.
    void SetAnchorPoint(Engine::Vector2 anchorPoint);
    /// Places the object at the anchored point; nothing without a camera.
    void UpdatePosition();
    /// The camera's viewport-to-world point of the anchor at the object's world depth, plus the offset.
    virtual Engine::Vector3 CalculatePosition(const Engine::Camera& cam, Engine::Vector2 anchorPoint) const;

    void Refresh() override { UpdatePosition(); }
    /// Reads "_AnchorPoint" ({"_Vector", "_MinMax"}) and "_Offset".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Sets a viewport anchor's offset.
class ViewportAnchorOffsetStatePreset final
    : public Vesk::StateControls::StateChange::StateValuePreset<ViewportAnchorOffsetStatePreset, ViewportAnchor,
                                                                Engine::Vector3>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(ViewportAnchor& target) override { target.SetOffset(_presetState); }
};

/// Sets a viewport anchor's point.
class ViewportAnchorPointStatePreset final
    : public Vesk::StateControls::StateChange::StateValuePreset<ViewportAnchorPointStatePreset, ViewportAnchor,
                                                                Engine::Vector2>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(ViewportAnchor& target) override { target.SetAnchorPoint(_presetState); }
};

} // namespace Cogfront::Entities::View::General::Scripts
