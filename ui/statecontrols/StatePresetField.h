#pragma once

#include <vector>

#include "platform/json/JsonFwd.h"
#include "ui/statecontrols/ListCopies.h"
#include "ui/statecontrols/ObjectStatePreset.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::StateControls
{

/// A list of object presets embedded in a component or a tween segment. Copies are deep.
class StatePresetField
{
public:
    using ObjectPresetList = std::vector<Engine::Ptr<StateChange::ObjectStatePreset>>;

    StatePresetField() = default;
    /// A field of `objectPresets`.
    explicit StatePresetField(ObjectPresetList objectPresets) : m_ObjectPresets(std::move(objectPresets)) {}
    /// A deep copy of `other`.
    StatePresetField(const StatePresetField& other) : m_ObjectPresets(ListCopies::CopyAll(other.m_ObjectPresets)) {}
    StatePresetField& operator=(const StatePresetField&) = delete;

    /// The object presets, in the order they are applied.
    const ObjectPresetList& ObjectPresets() const { return m_ObjectPresets; }
    /// The object presets, to change.
    ObjectPresetList& ObjectPresets() { return m_ObjectPresets; }

    /// Applies each object preset in list order; a null entry logs "Object preset is null!" and the rest go on.
    void Apply() const;
    /// Reads "_ObjectPresets".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    ObjectPresetList m_ObjectPresets;
};

} // namespace Vesk::StateControls
