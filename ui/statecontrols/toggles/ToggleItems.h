#pragma once

#include <vector>

#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::StateControls::Toggle
{

/// Sets every item's state to its own.
class ToggleItems : public AToggleableBehaviour
{
public:
    /// The toggles driven (held weakly: they live in the scene).
    std::vector<Engine::Weak<AToggleableBehaviour>> Items;

protected:
    void UpdateState(bool immediate) override;
    /// Sets the state of the item at `index` when it exists.
    virtual void SetToggleableAt(int index, bool state);
};

/// Turns on the items of one index range and every other item off; its own state does not enter.
class ToggleItemsGroup : public ToggleItems
{
public:
    /// The first index turned on.
    int StartIndex = 0;
    /// How many items from `StartIndex` are turned on; negative: all to the end of the list.
    int Count = -1;

    /// Stores the range, then sets the state.
    void Setup(bool state, int startIndex, int count);
    /// Reads "_Description", "StartIndex" and "Count".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void UpdateState(bool immediate) override;
};

} // namespace Vesk::StateControls::Toggle
