/*
 * Hands visual presets to an ordered list of switchers. The overloads for lists, bundles and
 * definitions unpack their argument and all end in the overload for one preset, which offers it to
 * each non-null switcher. Presets go out in order, so where two of them fill the same slot the
 * later one is what remains on the target.
 */
#include "presentation/visualpresets/VisualSwitcherBundle.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"
#include "presentation/visualpresets/LegacyMigration.h"
#include "presentation/visualpresets/VisualPresetDefinition.h"

namespace Vesk::VisualPresets
{

void VisualSwitcherBundle::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    if (context.ReadPolymorphicList(fields, "_Switchers", m_Switchers))
        std::erase(m_Switchers, nullptr);
}

void VisualSwitcherBundle::ApplyPresets(const PresetPtr& preset) const
{
    if (preset == nullptr)
        return;
    // Iterates over a copy, which keeps the loop valid and the switchers alive even if applying a
    // preset changes m_Switchers.
    const auto switchers = m_Switchers;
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
        // Ends the whole pass, whereas a null preset in a list is merely skipped: {a, null, b}
        // applies a alone.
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
    LegacyMigration::MoveLegacyEntries(m_Switchers, legacySwitchers);
}

} // namespace Vesk::VisualPresets
