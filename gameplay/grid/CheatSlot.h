#pragma once

#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Vesk::VisualPresets
{
class VisualPresetDisplay;
} // namespace Vesk::VisualPresets

namespace Cogfront
{

class ABaseGearDefinition;

/// A gear tile of the developer cheat panel: shows a gear definition and, when clicked, puts a new gear of it into the
/// first free slot of the running level's grid (nothing when the grid is full).
class CheatSlot : public Engine::MonoBehaviour
{
public:
    /// "_GearTypeMultiState", "_VisualPresetDisplays" and "_Button".
    void SetViews(Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> gearTypeMultiState,
                  std::vector<Engine::Ptr<Vesk::VisualPresets::VisualPresetDisplay>> visualPresetDisplays,
                  Engine::Ptr<Engine::Button> button);

    /// Shows the definition's kind ("Action", "Source", "Modifier"; an unknown kind logs "Unknown gear type {0}") and
    /// look, keeps it and listens to the button.
    void Initialize(const Engine::Ptr<ABaseGearDefinition>& gearDefinition);
    /// The kept definition, or none.
    const Engine::Ptr<ABaseGearDefinition>& GearDefinition() const { return _gearDefinition; }
    /// Puts a new gear of the kept definition into the first free grid slot.
    void OnClick();

private:
    Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_GearTypeMultiState;
    std::vector<Engine::Ptr<Vesk::VisualPresets::VisualPresetDisplay>> m_VisualPresetDisplays;
    Engine::Ptr<Engine::Button> m_Button;
    Engine::Ptr<ABaseGearDefinition> _gearDefinition;
};

} // namespace Cogfront
