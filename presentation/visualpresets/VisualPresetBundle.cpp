#include "presentation/visualpresets/VisualPresetBundle.h"

#include <algorithm>

namespace Vesk::VisualPresets
{

VisualPresetBundle::VisualPresetBundle(const VisualPresetBundle& a, const VisualPresetBundle& b)
{
    AddPresets(a._Presets);
    AddPresets(b._Presets);
}

void VisualPresetBundle::AddPresets(const std::vector<PresetPtr>& presets)
{
    if (presets.empty())
        return;
    for (const auto& preset : presets)
    {
        if (preset != nullptr)
            _Presets.push_back(preset);
    }
    Sort();
}

std::vector<VisualPresetBundle::PresetPtr> VisualPresetBundle::EnumeratePresets() const
{
    std::vector<PresetPtr> presets;
    for (const auto& preset : _Presets)
    {
        if (preset != nullptr)
            presets.push_back(preset);
    }
    return presets;
}

bool VisualPresetBundle::TrySet(const Engine::Ptr<ABaseVisualID>& visualID, const Engine::Any& value)
{
    for (const auto& preset : _Presets)
    {
        if (preset != nullptr && preset->TrySet(visualID, value))
            return true;
    }
    return false;
}

void VisualPresetBundle::TryMigratePresets(const std::vector<PresetPtr>& legacyPresets)
{
    const auto hasElements = [](const PresetPtr& preset) { return preset != nullptr && preset->ElementsCount() > 0; };
    if (std::ranges::none_of(legacyPresets, hasElements))
        return;
    for (const auto& legacy : legacyPresets)
    {
        if (!hasElements(legacy))
            continue;
        _Presets.push_back(legacy->GetCopy());
        legacy->ClearElements();
    }
    Sort();
}

void VisualPresetBundle::Sort()
{
    std::ranges::stable_sort(_Presets, [](const PresetPtr& a, const PresetPtr& b) {
        return a != nullptr && b != nullptr && a->SortOrder() < b->SortOrder();
    });
}

} // namespace Vesk::VisualPresets
