#pragma once

#include <string>

#include "gameplay/gears/ATransmissionGearController.h"
#include "gameplay/gears/GearDefinitions.h"

namespace Engine
{
class TextMesh;
} // namespace Engine

namespace Cogfront
{

/// A gear that only turns and, by being in a group, changes that group's speed; it shows its modifier's value.
class ModifierGearController final : public ATransmissionGearController<ModifierGearDefinition>,
                                     public virtual IModifyGearSpeed
{
public:
    ModifierGearController();

    /// "_ModifierText" (optional).
    void SetModifierText(Engine::Ptr<Engine::TextMesh> text) { m_ModifierText = std::move(text); }
    /// The definition's modifier, or none.
    const Engine::Ptr<AGearSpeedModifier>& SpeedModifier() const override;
    /// Every sprite renderer of the gear and the modifier text on the named sorting layer.
    void SetSortingLayer(const std::string& sortingLayer);

protected:
    /// Shows the modifier's value and keeps the definition.
    void InitializeInternal(const Engine::Ptr<ModifierGearDefinition>& gearDefinition) override;

private:
    Engine::Ptr<Engine::TextMesh> m_ModifierText;
};

} // namespace Cogfront
