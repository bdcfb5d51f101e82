#pragma once

#include <unordered_set>
#include <vector>

#include "presentation/visualpresets/VisualPresetBundle.h"
#include "presentation/visualpresets/VisualPresetDefinition.h"

namespace Vesk::VisualPresets
{

/// A bundle whose presets are those of its listed definitions followed by its own.
class VisualPresetDefinedBundle : public VisualPresetBundle
{
public:
    using VisualPresetBundle::VisualPresetBundle;

    std::vector<Engine::Ptr<VisualPresetDefinition>>& Definitions() { return m_Definitions; }
    const std::vector<Engine::Ptr<VisualPresetDefinition>>& Definitions() const { return m_Definitions; }

    /// The presets of every set definition's bundle, in list order, then the own ones. A definition reached again
    /// through its own bundle is a cycle: it is logged and skipped there.
    std::vector<PresetPtr> EnumeratePresets() const override;

    /// Reads the base's "_Presets" and "_Definitions", references to definition assets (null entries stay unset).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    void Collect(std::vector<PresetPtr>& presets, std::unordered_set<const VisualPresetBundle*>& visiting) const;

    std::vector<Engine::Ptr<VisualPresetDefinition>> m_Definitions;
};

} // namespace Vesk::VisualPresets
