#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "ui/statecontrols/StatePreset.h"

namespace Vesk::StateControls::StateChange
{

/// A component holding one state preset that others (a value preset, a tween callback) apply.
class StatePresetBehaviour : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The preset applied.
    StatePreset& Preset() { return _statePreset; }
    /// Applies the preset.
    void Apply() { _statePreset.Apply(); }

    /// Reads "_statePreset".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    StatePreset _statePreset;
};

} // namespace Vesk::StateControls::StateChange
