/*
 * Keeps a list of shared presets ordered by `SortOrder`, whether entries come from code, from
 * legacy lists or from asset fields. Each of these paths ends in the same stable sort, and writing
 * a value then walks the presets in that order. Bundles pass on the preset objects themselves, so
 * a change made through one bundle shows in every other that holds the same preset.
 */
#include "presentation/visualpresets/VisualPresetBundle.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"
#include "presentation/visualpresets/LegacyMigration.h"

namespace Vesk::VisualPresets
{

VisualPresetBundle::VisualPresetBundle(const VisualPresetBundle& a, const VisualPresetBundle& b)
{
    // Equal orders keep their order of arrival: with A holding 20 and B holding 9 and 20, the
    // result is B's 9, A's 20, B's 20.
    AddPresets(a.m_Presets);
    AddPresets(b.m_Presets);
}

void VisualPresetBundle::AddPresets(const std::vector<PresetPtr>& presets)
{
    if (presets.empty())
        return;
    for (const auto& preset : presets)
    {
        // Nulls stay out because the sort's comparison ranks a null equal to everything, which
        // gives no consistent order.
        if (preset != nullptr)
            m_Presets.push_back(preset);
    }
    Sort();
}

std::vector<VisualPresetBundle::PresetPtr> VisualPresetBundle::EnumeratePresets() const
{
    std::vector<PresetPtr> presets;
    for (const auto& preset : m_Presets)
    {
        if (preset != nullptr)
            presets.push_back(preset);
    }
    return presets;
}

bool VisualPresetBundle::TrySet(const Engine::Ptr<ABaseVisualID>& visualID, const Engine::Any& value)
{
    for (const auto& preset : m_Presets)
    {
        if (preset != nullptr && preset->TrySet(visualID, value))
            return true;
    }
    return false;
}

void VisualPresetBundle::TryMigratePresets(const std::vector<PresetPtr>& legacyPresets)
{
    LegacyMigration::MoveLegacyEntries(m_Presets, legacyPresets);
}

void VisualPresetBundle::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    if (!context.ReadPolymorphicList(fields, "_Presets", m_Presets))
        return;
    std::erase(m_Presets, nullptr);
    Sort();
}

bool VisualPresetBundle::ReadBundle(const Engine::Json& fields, std::string_view key,
                                    std::shared_ptr<VisualPresetBundle>& out, Engine::AssetLoadContext& context)
{
    const auto found = fields.is_object() ? fields.find(std::string(key)) : fields.end();
    // Absent keys, nulls and objects that name their own "$type" need no rewriting and go straight
    // to the polymorphic reader.
    if (found == fields.end() || !found->is_object() || found->contains("$type"))
        return context.ReadPolymorphic(fields, key, out);
    // A plain bundle needs no "$type": it is read as one, so that what it holds belongs to the bundle object.
    Engine::Json typed = Engine::Json::object();
    typed[std::string(key)] = *found;
    typed[std::string(key)]["$type"] = "Vesk.VisualPresets.VisualPresetBundle";
    // The read below sees only the `typed` copy, so the original field has to be marked here.
    context.MarkRead(fields, key);
    return context.ReadPolymorphic(typed, key, out);
}

void VisualPresetBundle::Sort() { LegacyMigration::SortByOrder(m_Presets); }

} // namespace Vesk::VisualPresets
