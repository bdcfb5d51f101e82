/*
 * Switches a component between named states, each a preset found by a linear search on its
 * identifier. The list comes from the asset fields or from code through the accessor, and each
 * call searches it afresh, so edits count from the next call.
 */
#include "ui/statecontrols/MultiStatePresetBehaviour.h"

#include "core/extensions/TransformExtensions.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "ui/statecontrols/AuthoredValueReader.h"

namespace Vesk::StateControls::StateChange
{

bool MultiStatePresetBehaviour::ApplyState(const std::string& stateID)
{
    // The base call comes before the search, so it runs for an unknown identifier too.
    AMultiStateBehaviour::ApplyState(stateID);
    for (const StatePreset& preset : m_StatePresets)
        if (preset.StateID == stateID)
        {
            preset.Apply();
            // Returning at the first match keeps later presets with the same identifier from being
            // applied.
            return true;
        }
    VDEBUG_LOG_ERROR(Core::LogHeader::Make("MultiStateBehaviour") + "No state with ID '" + stateID + "' at object '" +
                     Core::ExtensionMethods::TransformExtensions::GetPath(transform()) + "'");
    return false;
}

std::vector<std::string> MultiStatePresetBehaviour::GetAvailableStates() const
{
    std::vector<std::string> states;
    states.reserve(m_StatePresets.size());
    for (const StatePreset& preset : m_StatePresets)
        states.push_back(preset.StateID);
    return states;
}

void MultiStatePresetBehaviour::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AMultiStateBehaviour::ReadFields(fields, context);
    // The base reads its own fields first; the presets are then read in place in the member
    // vector.
    AuthoredValueReader::ReadList(fields, "_StatePresets", m_StatePresets, context);
}

} // namespace Vesk::StateControls::StateChange
