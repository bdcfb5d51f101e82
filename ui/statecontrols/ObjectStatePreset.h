#pragma once

#include <string_view>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/object/Object.h"
#include "ui/statecontrols/AStateValuePreset.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::StateControls::StateChange
{

/// The values one state sets on one target object. Copies are deep: each value preset is copied too.
class ObjectStatePreset : public Engine::Object
{
public:
    using ValuePresetList = std::vector<Engine::Ptr<AStateValuePreset<>>>;

    ObjectStatePreset() = default;
    /// A preset of `target` without values.
    explicit ObjectStatePreset(const Engine::Ptr<Engine::Object>& target);
    /// A preset of `target` with `valuePresets`.
    ObjectStatePreset(const Engine::Ptr<Engine::Object>& target, ValuePresetList valuePresets);
    /// A deep copy of `other`.
    ObjectStatePreset(const ObjectStatePreset& other);
    ObjectStatePreset& operator=(const ObjectStatePreset&) = delete;

    /// A deep copy.
    Engine::Ptr<ObjectStatePreset> GetCopy() const { return Engine::MakeObject<ObjectStatePreset>(*this); }

    /// The object changed (held weakly: it lives in the scene); none once it is gone.
    Engine::Ptr<Engine::Object> Target() const { return _target.lock(); }
    /// Sets the object changed.
    void SetTarget(const Engine::Ptr<Engine::Object>& target) { _target = target; }
    /// The values, in the order they are applied.
    const ValuePresetList& ValuePresets() const { return m_ValuePresets; }
    /// The values, to change.
    ValuePresetList& ValuePresets() { return m_ValuePresets; }

    /// Applies each value to the target in list order; nothing without a live target. A null entry logs
    /// "Name: <target>, Value preset is null!" and the others still apply.
    virtual void Apply() const;

    /// Reads "_ValuePresets" (the target is a scene object that code sets).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

    /// Applies each value of `presets` to `target` in list order; a null entry logs
    /// "Name: <target>, Value preset is null!" and the others still apply.
    static void ApplyValues(const ValuePresetList& presets, const Engine::Ptr<Engine::Object>& target);
    /// Applies each object preset in list order; a null entry logs "Object preset is null!" and the rest go on.
    static void ApplyAll(const std::vector<Engine::Ptr<ObjectStatePreset>>& presets);

private:
    Engine::Weak<Engine::Object> _target;
    ValuePresetList m_ValuePresets;
};

} // namespace Vesk::StateControls::StateChange
