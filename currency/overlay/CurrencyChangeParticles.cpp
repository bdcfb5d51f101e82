/*
 * Emits particle bursts through one shared particle system, from two sources. While shown, it
 * listens to the overlay on the same object and bursts at the item whose display changed; as a
 * registered service it also takes requests given as a screen point. Both paths end in Emit, which
 * works in world space, so the screen path converts its point first. The listener is added on show
 * and taken off on hide and again on destroy, because it holds a raw pointer to this object.
 */
#include "currency/overlay/CurrencyChangeParticles.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "view/windows/WindowManager.h"

namespace Vesk::CurrencySystem::Overlay
{

using Core::GlobalManager::AGame;

void CurrencyChangeParticles::Awake()
{
    AViewBehaviour::Awake();
    _currencyOverlay = GetComponent<DynamicCurrencyOverlay>();
    _emitParams.Reset();
    // Raw: removed from the overlay before this goes.
    _listener = DynamicCurrencyOverlay::ItemSignal::Callback(
        [this](DynamicCurrencyOverlayItem* item) { HandleCurrencyUpdatedEvent(item); });
    // Keeps the system quiet until the first burst; Emit starts it again.
    if (m_ParticleSystem)
        m_ParticleSystem->Stop();
    AGame::RegisterService<CurrencyChangeParticles>(SharedAs<CurrencyChangeParticles>());
}

void CurrencyChangeParticles::OnShow()
{
    AViewBehaviour::OnShow();
    if (_currencyOverlay)
        _currencyOverlay->OnDisplayedCurrencyUpdatedEvent().AddListener(_listener);
}

void CurrencyChangeParticles::OnHide()
{
    AViewBehaviour::OnHide();
    if (_currencyOverlay)
        _currencyOverlay->OnDisplayedCurrencyUpdatedEvent().RemoveListener(_listener);
}

void CurrencyChangeParticles::OnDestroy()
{
    // Another instance may hold the service by now, so only a registration that is this object's
    // own is withdrawn.
    if (AGame::IsServiceRegisteredWith<CurrencyChangeParticles>(SharedAs<CurrencyChangeParticles>()))
        AGame::UnregisterService<CurrencyChangeParticles>(SharedAs<CurrencyChangeParticles>());
    if (_currencyOverlay)
        _currencyOverlay->OnDisplayedCurrencyUpdatedEvent().RemoveListener(_listener);
    _currencyOverlay.reset();
    AViewBehaviour::OnDestroy();
}

void CurrencyChangeParticles::HandleCurrencyUpdatedEvent(DynamicCurrencyOverlayItem* item)
{
    if (item == nullptr || !item->AnimationTarget())
        return;
    // White is the fallback. The lookup writes to a separate variable, so a missing currency,
    // colour ID or skin colour leaves white in place.
    Engine::Color color(1.0f, 1.0f, 1.0f, 1.0f);
    Engine::Color skinned;
    if (const auto currency = item->CurrencyDefinition();
        currency && m_ParticleColorID && currency->TryGetColor(m_ParticleColorID, skinned))
        color = skinned;
    // The target's position is already in world space, so no camera is needed here.
    Emit(item->AnimationTarget()->position(), m_EmitCountPerChange, Engine::Color32(color));
}

void CurrencyChangeParticles::SpawnParticles(Engine::Vector3 screenPosition, int32_t count, Engine::Color color)
{
    const auto windows = AGame::Service<Vesk::View::WindowManager>();
    const auto camera = windows ? windows->MainCamera() : nullptr;
    const auto canvas = windows ? windows->TopCanvas() : nullptr;
    if (!camera)
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::For<CurrencyChangeParticles>() +
                           "No window camera to place the particles: none shown");
        return;
    }
    // The z of a screen point is its distance from the camera. Taking the canvas's plane distance
    // puts the burst on that canvas; without a canvas it is 0.
    screenPosition.z = canvas ? canvas->planeDistance() : 0.0f;
    Emit(camera->ScreenToWorldPoint(screenPosition), count, Engine::Color32(color));
}

void CurrencyChangeParticles::Emit(Engine::Vector3 worldPosition, int32_t count, Engine::Color32 color)
{
    if (!m_ParticleSystem)
        return;
    _emitParams.position = worldPosition;
    _emitParams.startColor = color;
    // The position given is the centre of the emitter's shape, so the particles spread around it
    // rather than all starting at one point.
    _emitParams.applyShapeToPosition = true;
    m_ParticleSystem->Emit(_emitParams, count);
    // Awake stopped the system, so it is set playing for the new particles to move and age.
    m_ParticleSystem->Play();
}

void CurrencyChangeParticles::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_EmitCountPerChange", m_EmitCountPerChange);
    context.ReadReference(fields, "_ParticleColorID", m_ParticleColorID);
}

} // namespace Vesk::CurrencySystem::Overlay
