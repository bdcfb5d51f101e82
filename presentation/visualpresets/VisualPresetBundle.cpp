#include "presentation/visualpresets/VisualPresetBundle.h"

#include "presentation/visualpresets/LegacyMigration.h"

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
    LegacyMigration::MoveLegacyEntries(_Presets, legacyPresets);
}

void VisualPresetBundle::Sort() { LegacyMigration::SortByOrder(_Presets); }

} // namespace Vesk::VisualPresets
