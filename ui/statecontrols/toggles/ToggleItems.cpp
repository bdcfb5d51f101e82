/*
 * Passes states on to a list of other toggles. The plain list gives each item its own state, while
 * the group works out each item's state from an index range. Both go through SetToggleableAt,
 * which skips indexes outside the list and items that are gone.
 */
#include "ui/statecontrols/toggles/ToggleItems.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::StateControls::Toggle
{

void ToggleItems::UpdateState(bool /*immediate*/)
{
    for (int index = 0; index < static_cast<int>(Items.size()); ++index)
        SetToggleableAt(index, _state);
}

void ToggleItems::SetToggleableAt(int index, bool state)
{
    if (index < 0 || index >= static_cast<int>(Items.size()))
        return;
    if (auto item = Items[static_cast<size_t>(index)].lock(); Engine::IsAlive(item))
        item->SetState(state);
}

// The range is stored before SetState so that an update it triggers already uses the new range.
void ToggleItemsGroup::Setup(bool state, int startIndex, int count)
{
    StartIndex = startIndex;
    Count = count;
    SetState(state);
}

void ToggleItemsGroup::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ToggleItems::ReadFields(fields, context);
    context.Read(fields, "StartIndex", StartIndex);
    context.Read(fields, "Count", Count);
}

void ToggleItemsGroup::UpdateState(bool /*immediate*/)
{
    // 64-bit so that a range reaching past the int range does not wrap.
    const int64_t end = Count < 0 ? INT64_MAX : static_cast<int64_t>(StartIndex) + Count;
    // With StartIndex 2 and Count 3 the end is 5, so items 2, 3 and 4 go on and the rest off. A
    // Count of 0 turns every item off.
    for (int index = 0; index < static_cast<int>(Items.size()); ++index)
        SetToggleableAt(index, index >= StartIndex && index < end);
}

} // namespace Vesk::StateControls::Toggle
