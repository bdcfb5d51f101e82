#pragma once

#include <vector>

#include "gameplay/battle/Effects.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

class IDamageable;

/// The visual an effect kind switches on while it is active.
struct EffectsVisualEntry
{
    Engine::Ptr<AEffectTypeDefinition> EffectType;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> EffectActiveToggle;
};

/// The status effects on a unit: one instance per effect kind, in order of first use, advanced in every frame's
/// update from the unit's initialisation until the object is destroyed.
class EffectsController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    IDamageable* Unit() const { return _unit; }
    const std::vector<EffectsVisualEntry>& EffectVisuals() const { return m_EffectVisuals; }
    void SetEffectVisuals(std::vector<EffectsVisualEntry> visuals) { m_EffectVisuals = std::move(visuals); }
    const std::vector<Engine::Ptr<AEffectInstance>>& Effects() const { return _effects; }

    /// Starts over for `unit`: no instances, every visual off, the effects advancing.
    void Initialize(IDamageable& unit);
    void ApplyEffect(const Engine::Ptr<AEffectTypeDefinition>& effectType, const Engine::Ptr<AEffectData>& effectData);
    /// The instance of `effectType`, made and appended when there is none; null for a kind that makes none.
    Engine::Ptr<AEffectInstance> GetOrCreateEffectInstance(const Engine::Ptr<AEffectTypeDefinition>& effectType);
    void ToggleEffect(const Engine::Ptr<AEffectTypeDefinition>& effectType, bool active);
    bool IsEffectActive(const Engine::Ptr<AEffectTypeDefinition>& effectType) const;

    /// Reads "_EffectVisuals": [{"_EffectType": {"$ref"}}]; their toggles are scene parts, set by the owner.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<EffectsVisualEntry> m_EffectVisuals;
    IDamageable* _unit = nullptr;
    std::vector<Engine::Ptr<AEffectInstance>> _effects;
    bool _running = false;
};

} // namespace Cogfront
