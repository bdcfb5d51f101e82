/*
 * Places and scales the pieces of a beam as its owner supplies the end points and the width. Each
 * piece is checked on its own, so a beam lacking some of them still updates the rest. Nothing here
 * runs per frame, so a moving beam needs UpdateBeam called again.
 */
#include "gameplay/hazards/BeamVisualController.h"

#include "platform/render/ParticleSystem.h"
#include "platform/render/StrokeRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

void BeamVisualController::SetBeamWidth(float width)
{
    _beamWidth = width;
    if (Engine::IsAlive(m_LineRenderer))
    {
        m_LineRenderer->SetStartWidth(width);
        m_LineRenderer->SetEndWidth(width);
    }
    for (const Engine::Ptr<Engine::ParticleSystem>& particles : {m_StartParticles, m_EndParticles})
        if (Engine::IsAlive(particles))
            particles->transform()->SetLocalScale(Engine::Vector3(width, width, width));
}

void BeamVisualController::UpdateBeam(Engine::Vector3 startPoint, Engine::Vector3 endPoint)
{
    if (Engine::IsAlive(m_StartPoint))
        m_StartPoint->SetPosition(startPoint);
    if (Engine::IsAlive(m_EndPoint))
        m_EndPoint->SetPosition(endPoint);
    if (!Engine::IsAlive(m_LineRenderer))
        return;
    // Indices 0 and 1 must exist before they are set; a line that already has more points keeps
    // its count.
    if (m_LineRenderer->positionCount() < 2)
        m_LineRenderer->SetPositionCount(2);
    m_LineRenderer->SetPosition(0, startPoint);
    m_LineRenderer->SetPosition(1, endPoint);
}

void BeamVisualController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "BeamWidth", _beamWidth);
}

void BeamVisualController::Awake()
{
    if (!m_LineRenderer)
        m_LineRenderer = GetComponent<Engine::LineRenderer>();
}

} // namespace Cogfront
