#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "progression/unlockables/IRequirement.h"

namespace Vesk::Unlockables
{

/// Unlocked while all its authored requirements are met (no requirement: unlocked; a missing entry counts as met).
/// Between Initialize and Terminate it follows the requirements and raises `UnlockedStateChangedSignal` on every
/// change of the unlocked state.
class BaseUnlocker : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    BaseUnlocker() = default;
    /// Terminates a running unlocker, so no requirement keeps a listener to it.
    ~BaseUnlocker() override;

    /// Registers the requirements' listeners, subscribes to their state changes and evaluates at once. Nothing when
    /// already initialised.
    void Initialize();
    /// Unsubscribes and unregisters the requirements' listeners; the state stays as last evaluated. Nothing when not
    /// initialised.
    void Terminate();
    /// True between Initialize and Terminate.
    bool IsInitialized() const { return _initialized; }

    /// The unlocked state as last evaluated (false before the first Initialize).
    bool IsUnlocked() const { return _isUnlocked; }
    /// Raised with the new state when the unlocked state changes.
    Engine::Signal<bool>& UnlockedStateChangedSignal() { return _unlockedStateChangedSignal; }

    /// The requirements (authored as "_Requirements", each stored with its type).
    const std::vector<Engine::Ptr<IRequirement>>& Requirements() const { return m_Requirements; }
    /// Replaces the requirements; a running unlocker moves its listeners to the new ones and evaluates again.
    void SetRequirements(std::vector<Engine::Ptr<IRequirement>> requirements);

    /// Reads "_Requirements".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_Requirements".
    std::vector<Engine::Ptr<IRequirement>> m_Requirements;

private:
    void Refresh();
    bool EvaluateRequirements() const;

    Engine::Signal<bool> _unlockedStateChangedSignal;
    Engine::Delegate<void()> _onRequirementChanged;
    bool _isUnlocked = false;
    bool _initialized = false;
};

} // namespace Vesk::Unlockables
