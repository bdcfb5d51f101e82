#pragma once

#include "platform/signals/Signal.h"
#include "presentation/visualpresets/VisualPresetBundle.h"
#include "progression/unlockables/IRequirement.h"
#include "view/screens/AddressableScreenDefinition.h"

namespace Cogfront
{

/// A screen of the main navigation that may be locked behind a requirement. While initialised it follows the
/// requirement and announces every evaluation, so that its navigation button can show it locked or open.
class NavigationScreenDefinition : public Vesk::View::AddressableScreenDefinition
{
public:
    /// Authored as "_UnlockRequirement" (optional; none: always open).
    Engine::Ptr<Vesk::Unlockables::IRequirement> m_UnlockRequirement;
    /// Authored as "_Visual": the look of the screen's navigation button.
    Vesk::VisualPresets::VisualPresetBundle m_Visual;

    /// Raised with the state at every check, also when it did not change.
    Engine::Signal<bool> UnlockStateChanged;

    /// The look of the screen's navigation button.
    const Vesk::VisualPresets::VisualPresetBundle& Visual() const { return m_Visual; }
    /// The state of the last check.
    bool UnlockState() const { return _unlockState; }
    void SetUnlockState(bool unlockState) { _unlockState = unlockState; }

    /// Starts following the requirement (when there is one), then checks.
    void Initialize();
    /// Stops following the requirement.
    void Terminate();
    /// Open without a requirement, else the requirement's evaluation; stored and announced.
    void CheckUnlockState();

    /// Reads "_UnlockRequirement" and "_Visual"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Signal<>::Callback CheckListener();

    bool _unlockState = false;
};

} // namespace Cogfront
