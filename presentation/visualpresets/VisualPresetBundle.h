#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/json/JsonFwd.h"
#include "platform/object/Any.h"
#include "presentation/visualpresets/IVisualPreset.h"

namespace Vesk::VisualPresets
{

/// A look: presets of any kinds, held by reference and kept sorted by `SortOrder`.
class VisualPresetBundle : public Engine::IAssetFieldReader
{
public:
    using PresetPtr = std::shared_ptr<IVisualPreset<>>;

    VisualPresetBundle() = default;
    /// A bundle of the present entries, sorted.
    explicit VisualPresetBundle(const std::vector<PresetPtr>& presets) { AddPresets(presets); }
    /// A bundle holding A's presets, then B's (the same objects), sorted; a later one of a kind wins on apply.
    VisualPresetBundle(const VisualPresetBundle& a, const VisualPresetBundle& b);
    VisualPresetBundle(const VisualPresetBundle&) = default;
    VisualPresetBundle& operator=(const VisualPresetBundle&) = default;
    ~VisualPresetBundle() override = default;

    /// Reads "_Presets", a list of inline presets {"$type": "<registered preset>", "_Elements": [...]}; null entries
    /// are left out, and the list is sorted as `AddPresets` sorts it.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// Reads fields[key] as a bundle owned by `out`: an object, with "$type" naming a registered bundle kind (a
    /// defined bundle, for instance) or without it for a plain bundle; null clears `out`. False when absent or bad.
    static bool ReadBundle(const Engine::Json& fields, std::string_view key, std::shared_ptr<VisualPresetBundle>& out,
                           Engine::AssetLoadContext& context);

    /// The bundle's own list.
    const std::vector<PresetPtr>& Presets() const { return m_Presets; }
    /// Appends the present entries, then sorts the whole list by `SortOrder` (stable).
    void AddPresets(const std::vector<PresetPtr>& presets);
    /// The presets to apply, in order.
    virtual std::vector<PresetPtr> EnumeratePresets() const;

    /// The first preset of the own list that is a T.
    template <class T> bool TryGetPreset(std::shared_ptr<T>& preset) const
    {
        for (const auto& entry : m_Presets)
        {
            if (auto typed = std::dynamic_pointer_cast<T>(entry))
            {
                preset = typed;
                return true;
            }
        }
        preset = nullptr;
        return false;
    }

    /// Offers the value to the presets in order; true at the first that takes it.
    bool TrySet(const Engine::Ptr<ABaseVisualID>& visualID, const Engine::Any& value);
    /// Moves copies of the legacy presets that have elements into the list and empties the originals; a second run
    /// changes nothing.
    void TryMigratePresets(const std::vector<PresetPtr>& legacyPresets);

protected:
    void Sort();

    std::vector<PresetPtr> m_Presets;
};

} // namespace Vesk::VisualPresets
