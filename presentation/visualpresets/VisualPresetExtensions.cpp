/*
 * Walks from bundles down to their localized texts and hands each text to a callback. Each
 * overload narrows the step, from list to bundle, to preset, to elements, and tests the action
 * itself because callers may enter at any level.
 */
#include "presentation/visualpresets/VisualPresetExtensions.h"

#include "presentation/visualpresets/VisualPresetBundle.h"
#include "presentation/visualpresets/VisualPresets.h"

namespace Vesk::VisualPresets::VisualPresetExtensions
{

void PopulateLocalizedStrings(const std::vector<const VisualPresetBundle*>& bundles,
                              const LocalizedStringAction& action)
{
    if (!action)
        return;
    for (const auto* bundle : bundles)
        PopulateLocalizedStrings(bundle, action);
}

void PopulateLocalizedStrings(const VisualPresetBundle* bundle, const LocalizedStringAction& action)
{
    if (!action || bundle == nullptr)
        return;
    std::shared_ptr<LocalizedStringVisualPreset> preset;
    // Only the own list is searched, so presets that a defined bundle takes from its definitions
    // are not visited.
    if (bundle->TryGetPreset(preset))
        PopulateLocalizedStrings(preset.get(), action);
}

void PopulateLocalizedStrings(const LocalizedStringVisualPreset* preset, const LocalizedStringAction& action)
{
    if (!action || preset == nullptr || preset->Elements() == nullptr)
        return;
    for (const auto& element : *preset->Elements())
    {
        if (element != nullptr)
            action(element->PresetValue());
    }
}

} // namespace Vesk::VisualPresets::VisualPresetExtensions
