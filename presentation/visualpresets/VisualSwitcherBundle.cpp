#include "presentation/visualpresets/VisualSwitcherBundle.h"

#include <algorithm>

#include "presentation/visualpresets/VisualPresetDefinition.h"

namespace Vesk::VisualPresets
{

void VisualSwitcherBundle::ApplyPresets(const PresetPtr& preset) const
{
    if (preset == nullptr)
        return;
    const auto switchers = _Switchers;
    for (const auto& switcher : switchers)
    {
        if (switcher != nullptr)
            switcher->TryApplyPreset(preset);
    }
}

void VisualSwitcherBundle::ApplyPresets(const std::vector<PresetPtr>& presets) const
{
    for (const auto& preset : presets)
        ApplyPresets(preset);
}

void VisualSwitcherBundle::ApplyPresets(const VisualPresetBundle* bundle) const
{
    if (bundle != nullptr)
        ApplyPresets(bundle->EnumeratePresets());
}

void VisualSwitcherBundle::ApplyPresets(const std::vector<const VisualPresetBundle*>& bundles) const
{
    for (const auto* bundle : bundles)
    {
        if (bundle == nullptr)
            return;
        ApplyPresets(bundle);
    }
}

void VisualSwitcherBundle::ApplyPresets(const Engine::Ptr<VisualPresetDefinition>& definition) const
{
    if (Engine::IsAlive(definition) && definition->Bundle() != nullptr)
        ApplyPresets(definition->Bundle()->EnumeratePresets());
}

void VisualSwitcherBundle::TryMigrateSwitchers(const std::vector<SwitcherPtr>& legacySwitchers)
{
    const auto hasElements = [](const SwitcherPtr& switcher) {
        return switcher != nullptr && switcher->ElementsCount() > 0;
    };
    if (std::ranges::none_of(legacySwitchers, hasElements))
        return;
    for (const auto& legacy : legacySwitchers)
    {
        if (!hasElements(legacy))
            continue;
        _Switchers.push_back(legacy->GetCopy());
        legacy->ClearElements();
    }
    std::ranges::stable_sort(_Switchers, [](const SwitcherPtr& a, const SwitcherPtr& b) {
        return a != nullptr && b != nullptr && a->SortOrder() < b->SortOrder();
    });
}

} // namespace Vesk::VisualPresets
