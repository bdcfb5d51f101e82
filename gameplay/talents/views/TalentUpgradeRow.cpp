/*
 * Switches the parts of one list row on and off and hands the talent data on to its display item.
 * A row is reused for different positions, so Initialize has to come first and hide everything;
 * the setters then bring back what the position needs. Parts that are missing or destroyed are
 * skipped, which lets a row work without them.
 */
#include "gameplay/talents/views/TalentUpgradeRow.h"

#include <fmt/format.h>

#include "gameplay/talents/views/TalentDisplayItem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{
namespace
{

void ShowTalentRowPart(const Engine::Ptr<Engine::GameObject>& part, bool shown)
{
    if (Engine::IsAlive(part))
        part->SetActive(shown);
}

} // namespace

void TalentUpgradeRow::Setup(Engine::Ptr<TalentDisplayItem> item, Engine::Ptr<Engine::RichTextLabel> requirementText,
                             Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> levelToggle,
                             Engine::Ptr<Engine::GameObject> requirementObject,
                             Engine::Ptr<Engine::GameObject> maxAvailableMarker)
{
    m_TalentDisplayItem = std::move(item);
    m_LevelRequirementText = std::move(requirementText);
    m_LevelToggleState = std::move(levelToggle);
    m_LevelRequirementObject = std::move(requirementObject);
    m_MaxAvailableTalntRow = std::move(maxAvailableMarker);
}

void TalentUpgradeRow::Initialize()
{
    if (Engine::IsAlive(m_TalentDisplayItem))
        ShowTalentRowPart(m_TalentDisplayItem->gameObject(), false);
    // Rows away from a world boundary never get a call that hides these two, so a reused row would
    // keep showing them if they were not cleared here.
    ShowTalentRowPart(m_LevelRequirementObject, false);
    ShowTalentRowPart(m_MaxAvailableTalntRow, false);
}

void TalentUpgradeRow::SetTalentDisplayItem(const TalentEntryData& entry, int32_t index, TalentState state,
                                            const Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt>& cost)
{
    // Recorded even when there is no item to fill, so Index() still tells which position the row
    // stands for.
    _index = index;
    if (!Engine::IsAlive(m_TalentDisplayItem))
        return;
    ShowTalentRowPart(m_TalentDisplayItem->gameObject(), true);
    m_TalentDisplayItem->SetData(entry, index, state, cost);
}

// The controller passes true for any position that is not locked, so the toggle tells an opened
// world boundary from a closed one. The text is the bare number, such as "2".
void TalentUpgradeRow::SetWorldRequirementText(int32_t worldRequirement, bool state)
{
    if (Engine::IsAlive(m_LevelToggleState))
        m_LevelToggleState->SetState(state);
    ShowTalentRowPart(m_LevelRequirementObject, true);
    if (Engine::IsAlive(m_LevelRequirementText))
        m_LevelRequirementText->SetText(fmt::format("{0}", worldRequirement));
}

void TalentUpgradeRow::SetMaxAvailableTalentRow(bool shown) { ShowTalentRowPart(m_MaxAvailableTalntRow, shown); }

float TalentUpgradeRow::EntryHeight() const
{
    // The controller reads this from a sample row and applies it to the entire list. Without a
    // RectTransform the height is 0.
    const auto rect = gameObject()->GetComponent<Engine::RectTransform>();
    return rect ? rect->rect().height() : 0.0f;
}

} // namespace Cogfront
