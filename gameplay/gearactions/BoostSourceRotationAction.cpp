/*
 * Runs a timed boost as a coroutine: the trigger starts it and returns at once, while the routine
 * adds visuals and a modifier provider, waits, then takes both away. The wait ends with the
 * duration or with the token tied to the gear's destruction, and both ways reach the same cleanup.
 * Visuals and provider live in the routine's locals, so overlapping boosts each remove only what
 * they added.
 */
#include "gameplay/gearactions/BoostSourceRotationAction.h"

#include <vector>

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/ABaseGearDefinition.h"
#include "gameplay/grid/ASlotController.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/FrameWaits.h"
#include "progression/modifiers/IModifier.h"
#include "progression/modifiers/ModifierManager.h"
#include "progression/modifiers/SimpleModifierProvider.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

BoostSourceRotationAction::BoostSourceRotationAction() = default;
BoostSourceRotationAction::~BoostSourceRotationAction() = default;

bool BoostSourceRotationAction::TryTrigger(ABaseGearController<>& controller)
{
    // The routine runs on after this call returns, so it gets a shared pointer to the gear rather
    // than the reference.
    Boost(controller.SharedAs<ABaseGearController<>>(), _gearDestroyed.TokenFor(controller)).Forget();
    return true;
}

Engine::Task<> BoostSourceRotationAction::Boost(Engine::Ptr<ABaseGearController<>> gear,
                                                Engine::CancellationToken token)
{
    // The coroutine holds only a bare `this`; this pointer keeps the action alive until the
    // routine ends.
    const Engine::Ptr<Engine::Object> self = shared_from_this();
    const auto levels = AGame::Service<LevelManager>();
    const auto modifiers = AGame::Service<Vesk::Modifiers::ModifierManager>();
    if (levels == nullptr || modifiers == nullptr)
        co_return;

    std::vector<Engine::Ptr<Engine::GameObject>> visuals;
    const auto& scene = levels->LevelSceneHandler();
    const auto grid = Engine::IsAlive(scene) ? scene->GridController() : nullptr;
    // Picks the source gears present at this moment; one placed during the boost gets no visual.
    if (Engine::IsAlive(grid) && m_VisualEffectTemplate != nullptr)
        for (const Engine::Ptr<GridSlotController>& slot : grid->Slots())
            if (Engine::IsAlive(slot) && slot->CurrentGear() != nullptr &&
                slot->CurrentGear()->AsSourceGear() != nullptr)
                if (auto visual = Engine::Instantiate(m_VisualEffectTemplate, slot->CurrentGear()->transform()))
                    visuals.push_back(std::move(visual));

    const auto definition = gear->BaseGearDefinition();
    const auto slot = gear->CurrentSlot();
    const Engine::Vector2Int position = slot != nullptr ? slot->GridPosition() : Engine::Vector2Int();
    // A definition id of "spring" in slot (2, 3) gives "spring:2_3". Boosts started by the same
    // gear in the same slot share this id, so removal below goes by provider.
    const std::string id = fmt::format("{0}:{1}_{2}", definition != nullptr ? definition->UniqueID() : std::string(),
                                       position.x, position.y);
    const auto provider = Engine::MakeObject<Vesk::Modifiers::SimpleModifierProvider>();
    // Without a modifier the provider is still registered, but empty, and the boost is visual
    // only.
    if (m_modifier != nullptr)
        provider->Modifiers().push_back(m_modifier->GetCopy(id, nullptr, provider));
    modifiers->AddProvider(provider);

    bool cancelled = false;
    // Catching the cancellation lets an early end fall through to the cleanup; if it left the
    // routine, the visuals and the provider would stay behind.
    try
    {
        Engine::Task<> wait = Engine::Tasks::Delay(Duration, false, token);
        co_await wait;
    }
    catch (const Engine::OperationCanceledException&)
    {
        cancelled = true;
    }
    static_cast<void>(cancelled);
    for (const Engine::Ptr<Engine::GameObject>& visual : visuals)
        if (Engine::IsAlive(visual))
            Engine::Destroy(visual);
    // The manager may have gone during the wait, so it is checked again before use.
    if (Engine::IsAlive(modifiers))
        modifiers->RemoveProvider(provider);
}

Engine::Ptr<AGearAction> BoostSourceRotationAction::GetCopy() const
{
    auto copy = Engine::MakeObject<BoostSourceRotationAction>();
    // The modifier is duplicated while the visual template is shared. The copy's cancellation
    // helper starts empty and binds to the first gear that triggers the copy.
    copy->m_modifier = m_modifier != nullptr ? m_modifier->GetCopy() : nullptr;
    copy->m_VisualEffectTemplate = m_VisualEffectTemplate;
    copy->Duration = Duration;
    return copy;
}

void BoostSourceRotationAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphic(fields, "_modifier", m_modifier);
    context.ReadReference(fields, "_VisualEffectTemplate", m_VisualEffectTemplate);
    context.ReadNonNegative(fields, "_Duration", Duration);
}

} // namespace Cogfront
