#pragma once

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class LineRenderer;
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Cogfront
{

/// A beam drawn as a two-point line between two points, with optional objects and particles at either end.
class BeamVisualController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The line drawn; the object's own unless set.
    Engine::Ptr<Engine::LineRenderer> m_LineRenderer;
    /// Moved to the beam's ends; either may be missing.
    Engine::Ptr<Engine::Transform> m_StartPoint;
    Engine::Ptr<Engine::Transform> m_EndPoint;
    /// Scaled with the width; either may be missing.
    Engine::Ptr<Engine::ParticleSystem> m_StartParticles;
    Engine::Ptr<Engine::ParticleSystem> m_EndParticles;

    float BeamWidth() const { return _beamWidth; }
    void SetBeamWidth(float width);
    /// The line's point 0 at `startPoint` and point 1 at `endPoint`, and the end objects moved there.
    void UpdateBeam(Engine::Vector3 startPoint, Engine::Vector3 endPoint);

    /// Reads "BeamWidth"; the scene parts are set by the owner.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;

private:
    float _beamWidth = 1.0f;
};

} // namespace Cogfront
