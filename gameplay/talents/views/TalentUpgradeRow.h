#pragma once

#include <cstdint>

#include "currency/model/CurrencyAmount.h"
#include "gameplay/talents/TalentState.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class GameObject;
class RichTextLabel;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

class TalentDisplayItem;

/// A row of the talents list: one position's item, and at world boundaries the world that opens the next positions.
class TalentUpgradeRow : public Engine::MonoBehaviour
{
public:
    /// Hides the item, the world requirement and the marker.
    void Initialize();
    void SetTalentDisplayItem(const TalentEntryData& entry, int32_t index, TalentState state,
                              const Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt>& cost);
    /// Shows `worldRequirement` and switches the level toggle to `state`.
    void SetWorldRequirementText(int32_t worldRequirement, bool state);
    void SetMaxAvailableTalentRow(bool shown);

    int32_t Index() const { return _index; }
    /// The row's height.
    float EntryHeight() const;
    const Engine::Ptr<TalentDisplayItem>& TalentDisplayItemComponent() const { return m_TalentDisplayItem; }
    /// The requirement object's text, as shown.
    const Engine::Ptr<Engine::RichTextLabel>& LevelRequirementText() const { return m_LevelRequirementText; }
    /// The world-requirement object.
    const Engine::Ptr<Engine::GameObject>& LevelRequirementObject() const { return m_LevelRequirementObject; }

    void Setup(Engine::Ptr<TalentDisplayItem> item, Engine::Ptr<Engine::RichTextLabel> requirementText,
               Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> levelToggle,
               Engine::Ptr<Engine::GameObject> requirementObject, Engine::Ptr<Engine::GameObject> maxAvailableMarker);

private:
    Engine::Ptr<TalentDisplayItem> m_TalentDisplayItem;
    Engine::Ptr<Engine::RichTextLabel> m_LevelRequirementText;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_LevelToggleState;
    Engine::Ptr<Engine::GameObject> m_LevelRequirementObject;
    Engine::Ptr<Engine::GameObject> m_MaxAvailableTalntRow;
    int32_t _index = 0;
};

} // namespace Cogfront
