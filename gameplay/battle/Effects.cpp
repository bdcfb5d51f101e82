/*
 * Reads, merges and ticks freezes, and turns the change between frozen and not frozen into a stun
 * and a visual.
 */
#include "gameplay/battle/Effects.h"

#include "gameplay/battle/BattleInterfaces.h"
#include "gameplay/battle/EffectsController.h"

namespace Cogfront
{

void FreezeEffectData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_Duration", m_Duration);
}

void FreezeEffectInstance::AddEffectInternal(Engine::Ptr<FreezeEffectData> data)
{
    // The run time is kept: 1 s added to a 1 s entry that has run 0.5 s leaves 1.5 s. The first
    // data object itself is stored and lengthened, so callers must not reuse it.
    if (!_data.empty())
        _data.front()->SetDuration(_data.front()->Duration() + data->Duration());
    else
        _data.push_back(std::move(data));
}

void FreezeEffectInstance::TickEffect(float deltaTime, EffectsController& controller)
{
    // Ageing comes first, so an entry of zero duration is gone before the comparison.
    TypedEffectInstance::TickEffect(deltaTime, controller);
    const bool active = !_data.empty();
    if (active == _shownActive)
        return;
    _shownActive = active;
    controller.ToggleEffect(Effect(), active);
    if (IDamageable* unit = controller.Unit())
        unit->ToggleStun(active);
}

Engine::Ptr<AEffectInstance> FreezeEffectTypeDefinition::CreateEffectInstance()
{
    return Engine::MakeObject<FreezeEffectInstance>(SharedAs<AEffectTypeDefinition>());
}

} // namespace Cogfront
