#include "ui/statecontrols/StatePresetField.h"

#include "ui/statecontrols/AuthoredValueReader.h"

namespace Vesk::StateControls
{

void StatePresetField::Apply() const { StateChange::ObjectStatePreset::ApplyAll(m_ObjectPresets); }

void StatePresetField::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AuthoredValueReader::ReadObjectList(fields, "_ObjectPresets", m_ObjectPresets, context);
}

} // namespace Vesk::StateControls
