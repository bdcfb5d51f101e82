#pragma once

// Visual presets that name a web address for a dynamic-sprite display.

#include <memory>
#include <string>

#include "presentation/visualpresets/AVisualPreset.h"
#include "presentation/visualpresets/AVisualSwitcher.h"
#include "presentation/visualpresets/VisualIDs.h"

namespace Vesk::Integrations::Web
{

/// Names a dynamic-sprite slot.
class DynamicSpriteVisualID : public VisualPresets::ABaseVisualID
{
};

/// Web addresses by dynamic-sprite slot; a new element has no address yet.
class DynamicSpriteVisualPreset : public VisualPresets::AVisualPreset<DynamicSpriteVisualID, std::string>
{
public:
    std::shared_ptr<VisualPresets::IVisualPreset<>> GetCopy() const override
    {
        return CopyAs<DynamicSpriteVisualPreset>();
    }
    std::string TypeLabel() const override { return "Dynamic Sprites"; }
    int SortOrder() const override { return 30; }
};

/// Hands a dynamic-sprite display the web asset service's shared source of the address, not loading it yet.
class DynamicSpriteVisualSwitcher : public VisualPresets::AVisualSwitcher<DynamicSpriteVisualID>
{
public:
    int SortOrder() const override { return 30; }
    std::string TypeLabel() const override { return "Dynamic Sprites"; }
    bool FilterTarget(const Engine::Any& target) const override;
    std::shared_ptr<VisualPresets::IVisualSwitcher> GetCopy() const override
    {
        return CopyAs<DynamicSpriteVisualSwitcher>();
    }

protected:
    void ApplyValue(const std::shared_ptr<Engine::Component>& target, const Engine::Any& value) override;
};

} // namespace Vesk::Integrations::Web
