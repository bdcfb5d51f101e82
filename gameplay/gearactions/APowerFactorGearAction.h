#pragma once

#include "gameplay/gears/AGearAction.h"
#include "gameplay/modifiers/IPowerFactorVariableOwner.h"

namespace Cogfront
{

/// An action whose spawns get its power factor: a modifiable variable of base 1 that the game's modifiers change
/// through the gear factory, which registers the action with its gear.
class APowerFactorGearAction : public AGearAction, public virtual IPowerFactorVariableOwner
{
public:
    APowerFactorGearAction();

    Vesk::Modifiers::FloatModifiableVariable& PowerFactor() override { return _powerFactor; }
    /// The power factor alone.
    Engine::Seq<Vesk::Modifiers::AModifiableVariable*> GetAllModifiableVariables() override;

private:
    Vesk::Modifiers::FloatModifiableVariable _powerFactor{1.0f};
};

} // namespace Cogfront
