/*
 * Keeps a screen's unlock state in step with an optional requirement. Initialize subscribes to the
 * requirement's change signal and checks once; from then on each signal leads back to
 * CheckUnlockState, until Terminate undoes the subscription.
 */
#include "gameplay/navigation/NavigationScreenDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void NavigationScreenDefinition::Initialize()
{
    if (m_UnlockRequirement != nullptr)
    {
        m_UnlockRequirement->RegisterListeners();
        m_UnlockRequirement->StateChangedSignal().AddListener(CheckListener());
    }
    // Checked here as well because the requirement signals only changes, and a screen without one
    // would never get a state.
    CheckUnlockState();
}

void NavigationScreenDefinition::Terminate()
{
    if (m_UnlockRequirement == nullptr)
        return;
    m_UnlockRequirement->StateChangedSignal().RemoveListener(CheckListener());
    m_UnlockRequirement->UnregisterListeners();
}

void NavigationScreenDefinition::CheckUnlockState()
{
    const bool state = m_UnlockRequirement == nullptr || m_UnlockRequirement->Evaluate();
    // Stored before it is announced, so a listener that asks UnlockState() gets the value it was
    // just told.
    SetUnlockState(state);
    UnlockStateChanged.Dispatch(state);
}

void NavigationScreenDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AddressableScreenDefinition::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_UnlockRequirement", m_UnlockRequirement);
    context.ReadObject(fields, "_Visual",
                       [this, &context](const Engine::Json& visual) { m_Visual.ReadFields(visual, context); });
}

// Adding and removing each build a new callback from the same object and method, so removal relies
// on the two comparing equal. The weak binding keeps the requirement's signal from owning the
// screen.
Engine::Signal<>::Callback NavigationScreenDefinition::CheckListener()
{
    return Engine::Signal<>::Callback::BindWeak(SharedAs<NavigationScreenDefinition>(),
                                                &NavigationScreenDefinition::CheckUnlockState);
}

} // namespace Cogfront
