#pragma once

#include <vector>

#include "platform/json/JsonFwd.h"
#include "ui/statecontrols/AStateValuePreset.h"

namespace Vesk::StateControls::Toggle
{

/// The values one target gets in the on and in the off state. Copies are deep.
class ObjectToggleStatePreset : public Engine::Object
{
public:
    using ValuePresetList = std::vector<Engine::Ptr<StateChange::AStateValuePreset<>>>;

    ObjectToggleStatePreset() = default;
    /// A preset of `target` without values.
    explicit ObjectToggleStatePreset(const Engine::Ptr<Engine::Object>& target) : _target(target) {}
    /// A deep copy of `other`.
    ObjectToggleStatePreset(const ObjectToggleStatePreset& other);
    ObjectToggleStatePreset& operator=(const ObjectToggleStatePreset&) = delete;

    /// The object changed (held weakly: it lives in the scene).
    Engine::Ptr<Engine::Object> Target() const { return _target.lock(); }
    /// Sets the object changed.
    void SetTarget(const Engine::Ptr<Engine::Object>& target) { _target = target; }
    /// The state set last.
    bool State() const { return _state; }
    /// Stores the state and applies the values of its list.
    void SetState(bool state);
    /// The values of the on state.
    ValuePresetList OnStateValuePresets;
    /// The values of the off state.
    ValuePresetList OffStateValuePresets;

    /// With a live target, applies each value of the current state's list in order; a null entry logs
    /// "[ObjectToggleStatePreset] Value preset in '<target>' at index <i> is null!" and the others still apply.
    void UpdateState() const;
    /// Reads "OnStateValuePresets" and "OffStateValuePresets" (the target is a scene object that code sets).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
    /// A deep copy.
    Engine::Ptr<ObjectToggleStatePreset> GetCopy() const { return Engine::MakeObject<ObjectToggleStatePreset>(*this); }

private:
    Engine::Weak<Engine::Object> _target;
    bool _state = false;
};

} // namespace Vesk::StateControls::Toggle
