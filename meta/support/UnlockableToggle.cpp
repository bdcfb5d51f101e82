/*
 * Mirrors an unlocker's state on a toggle while the view is shown. OnShow initializes the
 * unlocker, listens for changes and applies the current state; OnHide undoes this in reverse
 * order.
 */
#include "meta/support/UnlockableToggle.h"

#include "platform/assets/AssetLoadContext.h"
#include "progression/unlockables/BaseUnlocker.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront::Entities::Unlockables
{

// Created here because ReadFields fills the existing unlocker in place and does not check it for
// null.
UnlockableToggle::UnlockableToggle() : m_Unlocker(Engine::MakeObject<Vesk::Unlockables::BaseUnlocker>()) {}

void UnlockableToggle::OnShow()
{
    AViewBehaviour::OnShow();
    if (m_Unlocker == nullptr)
        return;
    m_Unlocker->Initialize();
    _onUnlockedStateChanged =
        Engine::Signal<bool>::Callback::BindWeak(SharedAs<UnlockableToggle>(), &UnlockableToggle::ApplyState);
    m_Unlocker->UnlockedStateChangedSignal().AddListener(_onUnlockedStateChanged);
    // The listener hears only later changes, so the state the unlocker already has is applied once
    // directly.
    ApplyState(m_Unlocker->IsUnlocked());
}

void UnlockableToggle::OnHide()
{
    if (m_Unlocker != nullptr)
    {
        // Removed before Terminate, so a change signalled while the unlocker shuts down cannot
        // reach the toggle.
        m_Unlocker->UnlockedStateChangedSignal().RemoveListener(_onUnlockedStateChanged);
        m_Unlocker->Terminate();
    }
    AViewBehaviour::OnHide();
}

void UnlockableToggle::ApplyState(bool unlocked)
{
    if (m_UnlockedToggle != nullptr)
        m_UnlockedToggle->SetState(unlocked);
}

void UnlockableToggle::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.ReadObject(fields, "_Unlocker",
                       [this, &context](const Engine::Json& unlocker) { m_Unlocker->ReadFields(unlocker, context); });
}

} // namespace Cogfront::Entities::Unlockables
