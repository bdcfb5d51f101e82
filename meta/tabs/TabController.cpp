/*
 * Passes a tab's selected state on to its toggles and shows whether the tab is unlocked. The
 * condition is evaluated anew on each switch; between switches, a changed condition shows only
 * after a call to RefreshUnlockState.
 */
#include "meta/tabs/TabController.h"

#include "platform/assets/AssetLoadContext.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "utils/conditions/ICondition.h"

namespace Cogfront::Tabs
{

void TabController::SetState(bool state, bool immediate)
{
    RefreshUnlockState();
    // Empty or destroyed entries are skipped, so a gap in the list is harmless.
    for (const auto& weak : m_Toggles)
        if (const auto toggle = weak.lock(); Engine::IsAlive(toggle))
            toggle->SetState(state, immediate);
}

void TabController::RefreshUnlockState()
{
    if (const auto unlockState = m_UnlockState.lock(); Engine::IsAlive(unlockState))
        unlockState->SetState(IsUnlocked());
}

bool TabController::IsUnlocked() const { return m_UnlockCondition == nullptr || m_UnlockCondition->Evaluate(); }

void TabController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_UnlockCondition", m_UnlockCondition);
}

} // namespace Cogfront::Tabs
