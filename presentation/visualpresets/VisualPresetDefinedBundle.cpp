/*
 * Flattens a look built from shared definitions into one preset list. The walk is depth first: at
 * each level the included definitions come in list order, then the bundle's own presets. The set
 * handed down the recursion holds the bundles on the current path, which is how an inclusion cycle
 * is detected. The joined list is not sorted again, so it is ordered by inclusion and not by
 * `SortOrder` across bundles.
 */
#include "presentation/visualpresets/VisualPresetDefinedBundle.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::VisualPresets
{

void VisualPresetDefinedBundle::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    VisualPresetBundle::ReadFields(fields, context);
    context.ReadReferenceList(fields, "_Definitions", m_Definitions);
}

std::vector<VisualPresetBundle::PresetPtr> VisualPresetDefinedBundle::EnumeratePresets() const
{
    std::vector<PresetPtr> presets;
    std::unordered_set<const VisualPresetBundle*> visiting;
    Collect(presets, visiting);
    return presets;
}

void VisualPresetDefinedBundle::Collect(std::vector<PresetPtr>& presets,
                                        std::unordered_set<const VisualPresetBundle*>& visiting) const
{
    visiting.insert(this);
    for (const auto& definition : m_Definitions)
    {
        if (!Engine::IsAlive(definition) || definition->Bundle() == nullptr)
            continue;
        const auto& bundle = definition->Bundle();
        if (visiting.contains(bundle.get()))
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::For<VisualPresetDefinedBundle>() + "Definition '" + definition->Name() +
                             "' includes itself - its presets are skipped there");
            continue;
        }
        if (const auto* defined = dynamic_cast<const VisualPresetDefinedBundle*>(bundle.get()))
            defined->Collect(presets, visiting);
        else
        {
            const auto own = bundle->EnumeratePresets();
            presets.insert(presets.end(), own.begin(), own.end());
        }
    }
    // The qualified call returns only the own list; a virtual call would start this whole walk
    // again without end.
    const auto own = VisualPresetBundle::EnumeratePresets();
    presets.insert(presets.end(), own.begin(), own.end());
    // Leaving the path lets a bundle be included by two separate branches; its presets then appear
    // twice, and only true cycles are skipped.
    visiting.erase(this);
}

} // namespace Vesk::VisualPresets
