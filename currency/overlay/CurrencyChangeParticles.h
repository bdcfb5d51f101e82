#pragma once

#include <cstdint>

#include "core/services/IService.h"
#include "currency/overlay/DynamicCurrencyOverlay.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/visualpresets/VisualIDs.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::CurrencySystem::Overlay
{

/// A burst of particles in the currency's colour at each display change the overlay on the same object shows.
/// Registered as a service so that the game can ask for bursts of its own.
class CurrencyChangeParticles : public Vesk::View::AViewBehaviour, public Core::IService
{
public:
    Engine::Ptr<Engine::ParticleSystem> m_ParticleSystem;
    int32_t m_EmitCountPerChange = 3;
    /// The colour looked up on the currency.
    Engine::Ptr<VisualPresets::ColorVisualID> m_ParticleColorID;

    /// One burst of `count` particles at a screen point, placed on the top UI's plane.
    void SpawnParticles(Engine::Vector3 screenPosition, int32_t count, Engine::Color color);
    /// One burst at the item's animation target in its currency's colour.
    void HandleCurrencyUpdatedEvent(DynamicCurrencyOverlayItem* item);

    /// Reads "_EmitCountPerChange" and "_ParticleColorID".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void Emit(Engine::Vector3 worldPosition, int32_t count, Engine::Color32 color);

    Engine::Ptr<DynamicCurrencyOverlay> _currencyOverlay;
    Engine::ParticleEmitParams _emitParams;
    DynamicCurrencyOverlay::ItemSignal::Callback _listener;
};

} // namespace Vesk::CurrencySystem::Overlay
