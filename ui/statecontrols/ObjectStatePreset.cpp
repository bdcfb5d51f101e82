/*
 * Applies a list of value presets to one weakly held target, and runs whole lists of such object
 * presets. Apply resolves the target once and hands it to ApplyValues, which lets each preset
 * check the target's kind itself. Null entries are logged and skipped in both kinds of list.
 */
#include "ui/statecontrols/ObjectStatePreset.h"

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "ui/statecontrols/ListCopies.h"

namespace Vesk::StateControls::StateChange
{

ObjectStatePreset::ObjectStatePreset(const Engine::Ptr<Engine::Object>& target) : _target(target) {}

ObjectStatePreset::ObjectStatePreset(const Engine::Ptr<Engine::Object>& target, ValuePresetList valuePresets)
    : _target(target), m_ValuePresets(std::move(valuePresets))
{
}

// The copy gets its own value presets but refers to the same target, so changing a stored value in
// one leaves the other alone.
ObjectStatePreset::ObjectStatePreset(const ObjectStatePreset& other)
    : Engine::Object(other.Name()), _target(other._target), m_ValuePresets(ListCopies::CopyAll(other.m_ValuePresets))
{
}

void ObjectStatePreset::Apply() const
{
    // The locked pointer keeps the target's memory alive for the whole loop, even if a preset
    // drops the last other reference.
    const Engine::Ptr<Engine::Object> target = _target.lock();
    if (!Engine::IsAlive(target))
        return;
    // A copy: a preset may change this list through its target.
    ApplyValues(ValuePresetList(m_ValuePresets), target);
}

void ObjectStatePreset::ApplyValues(const ValuePresetList& presets, const Engine::Ptr<Engine::Object>& target)
{
    for (const auto& preset : presets)
    {
        if (!preset)
        {
            VDEBUG_LOG_ERROR("Name: " + StateTargets::NameOf(target.get()) + ", Value preset is null!");
            continue;
        }
        preset->ApplyTo(target);
    }
}

void ObjectStatePreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The entries are of differing preset types, so the polymorphic reader is used in place of the
    // fixed-type list readers.
    context.ReadPolymorphicList(fields, "_ValuePresets", m_ValuePresets);
}

void ObjectStatePreset::ApplyAll(const std::vector<Engine::Ptr<ObjectStatePreset>>& presets)
{
    for (const auto& preset : presets)
    {
        if (!preset)
        {
            VDEBUG_LOG_ERROR("Object preset is null!");
            continue;
        }
        preset->Apply();
    }
}

} // namespace Vesk::StateControls::StateChange
