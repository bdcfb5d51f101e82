/*
 * Lets a UI state drive an anchored fill by handing the state's preset float to the fill.
 */
#pragma once

#include "ui/statecontrols/AStateValuePreset.h"
#include "ui/widgets/progressbars/AnchoredProgressBarFill.h"

namespace Vesk::CustomUI::Progress::StateControls
{

/// A state value preset that sets an anchored fill's amount.
class AnchoredProgressBarFillStateControl final
    : public Vesk::StateControls::StateChange::StateValuePreset<AnchoredProgressBarFillStateControl,
                                                                AnchoredProgressBarFill, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    // Uses the setter, so the rect is laid out in the same call; 1.2 is stored as given but shown
    // full.
    void Apply(AnchoredProgressBarFill& target) override { target.FillAmount(PresetState()); }
};

} // namespace Vesk::CustomUI::Progress::StateControls
