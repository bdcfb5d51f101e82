/*
 * Shows the objects of one state and hides those of the others. Applying a state first finds its
 * item, then switches the targets of all items off and finally the chosen ones on. Only
 * identifiers are read from the asset; targets are attached by code and held weakly, so destroyed
 * ones are skipped.
 */
#include "ui/statecontrols/MultiStateSceneObjectBehaviour.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "ui/statecontrols/AuthoredValueReader.h"

namespace Vesk::StateControls::StateChange
{

SceneObjectItem::SceneObjectItem(std::string stateID, const std::vector<Engine::Ptr<Engine::GameObject>>& targets)
    : StateID(std::move(stateID)), Targets(targets.begin(), targets.end())
{
}

void SceneObjectItem::SetActive(bool active) const
{
    for (const auto& weakTarget : Targets)
        if (auto target = weakTarget.lock(); Engine::IsAlive(target))
            target->SetActive(active);
}

void SceneObjectItem::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_StateID", StateID);
}

bool MultiStateSceneObjectBehaviour::ApplyState(const std::string& stateID)
{
    AMultiStateBehaviour::ApplyState(stateID);
    const SceneObjectItem* chosen = nullptr;
    for (const SceneObjectItem& item : m_StatePresets)
        if (item.StateID == stateID)
        {
            chosen = &item;
            break;
        }
    // Leaving before the first deactivation keeps the objects as they are when the identifier is
    // unknown.
    if (chosen == nullptr)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Make("MultiStateBehaviour") + "No state with ID '" + stateID + "' at " +
                         Name());
        return false;
    }
    // Off must come before on, because items may share targets. With A = {x, y} and B = {y, z},
    // applying B switches x, y and z off, then y and z on; in the reverse order, y could end up
    // inactive.
    for (const SceneObjectItem& item : m_StatePresets)
        item.SetActive(false);
    chosen->SetActive(true);
    return true;
}

std::vector<std::string> MultiStateSceneObjectBehaviour::GetAvailableStates() const
{
    std::vector<std::string> states;
    states.reserve(m_StatePresets.size());
    for (const SceneObjectItem& item : m_StatePresets)
        states.push_back(item.StateID);
    return states;
}

void MultiStateSceneObjectBehaviour::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AMultiStateBehaviour::ReadFields(fields, context);
    AuthoredValueReader::ReadList(fields, "_StatePresets", m_StatePresets, context);
}

} // namespace Vesk::StateControls::StateChange
