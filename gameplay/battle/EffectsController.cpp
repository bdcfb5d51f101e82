/*
 * Keeps the list of effect instances on one unit, ticks them every frame and switches their
 * visuals. `ApplyEffect` finds or creates the instance of a kind and hands it the entry; the
 * instance later calls back into `ToggleEffect` and `Unit` from its tick. `Initialize` must run
 * first, since updates do nothing before it.
 */
#include "gameplay/battle/EffectsController.h"

#include "platform/runtime/Time.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

void EffectsController::Initialize(IDamageable& unit)
{
    // Only a plain pointer is kept, so the unit must stay alive for as long as effects tick.
    _unit = &unit;
    // Dropped instances get no last tick, so a stun they had set is not lifted from here.
    _effects.clear();
    for (const EffectsVisualEntry& entry : m_EffectVisuals)
        if (Engine::IsAlive(entry.EffectActiveToggle))
            entry.EffectActiveToggle->SetState(false, false);
    _running = true;
}

void EffectsController::ApplyEffect(const Engine::Ptr<AEffectTypeDefinition>& effectType,
                                    const Engine::Ptr<AEffectData>& effectData)
{
    if (const Engine::Ptr<AEffectInstance> instance = GetOrCreateEffectInstance(effectType))
        instance->AddEffectEntry(effectData);
}

Engine::Ptr<AEffectInstance>
EffectsController::GetOrCreateEffectInstance(const Engine::Ptr<AEffectTypeDefinition>& effectType)
{
    for (const auto& instance : _effects)
        if (instance->Effect() == effectType)
            return instance;
    if (!effectType)
        return nullptr;
    Engine::Ptr<AEffectInstance> instance = effectType->CreateEffectInstance();
    // A kind that makes no instance leaves no trace in the list and is asked again the next time.
    if (instance)
        _effects.push_back(instance);
    return instance;
}

void EffectsController::ToggleEffect(const Engine::Ptr<AEffectTypeDefinition>& effectType, bool active)
{
    // The loop does not stop at the first match, so several visuals can share one effect kind.
    for (const EffectsVisualEntry& entry : m_EffectVisuals)
        if (entry.EffectType == effectType && Engine::IsAlive(entry.EffectActiveToggle))
            entry.EffectActiveToggle->SetState(active, false);
}

bool EffectsController::IsEffectActive(const Engine::Ptr<AEffectTypeDefinition>& effectType) const
{
    for (const auto& instance : _effects)
        if (instance->Effect() == effectType && instance->IsActive())
            return true;
    return false;
}

void EffectsController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Read in place (the load may clear a reference later), so the list never grows past its reserve.
    std::vector<EffectsVisualEntry> visuals;
    if (const auto found = fields.find("_EffectVisuals"); found != fields.end() && found->is_array())
        visuals.reserve(found->size());
    const bool read =
        context.ReadArray(fields, "_EffectVisuals", [&visuals, &context](const Engine::Json& element, int) {
            context.ReadReference(element, "_EffectType", visuals.emplace_back().EffectType);
        });
    // A failed read keeps the visuals that were there before.
    if (read)
        m_EffectVisuals = std::move(visuals);
}

void EffectsController::OnDestroy() { _running = false; }

void EffectsController::Update()
{
    if (!_running)
        return;
    const float deltaTime = Engine::Time::deltaTime();
    // A tick may stun the unit, whose reaction could apply more: walk by index.
    for (size_t index = 0; index < _effects.size(); ++index)
    {
        // The copied pointer keeps the instance alive through its own tick, even if the list is
        // reallocated or cleared meanwhile. The size is read again each round, so an instance
        // appended by a tick is ticked in the same frame.
        const Engine::Ptr<AEffectInstance> instance = _effects[index];
        instance->TickEffect(deltaTime, *this);
    }
}

} // namespace Cogfront
