#pragma once

#include <memory>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/json/JsonFwd.h"
#include "platform/object/Object.h"
#include "presentation/visualpresets/IVisualSwitcher.h"
#include "presentation/visualpresets/VisualPresetBundle.h"

namespace Vesk::VisualPresets
{

class VisualPresetDefinition;

/// The switchers of a view; applying presets fills every slot that a switcher and a preset both know.
class VisualSwitcherBundle : public Engine::IAssetFieldReader
{
public:
    using SwitcherPtr = std::shared_ptr<IVisualSwitcher>;
    using PresetPtr = VisualPresetBundle::PresetPtr;

    std::vector<SwitcherPtr>& Switchers() { return m_Switchers; }
    const std::vector<SwitcherPtr>& Switchers() const { return m_Switchers; }

    /// Every switcher, in order, is offered the preset (nothing for none).
    void ApplyPresets(const PresetPtr& preset) const;
    /// Each preset in order (missing entries do nothing).
    void ApplyPresets(const std::vector<PresetPtr>& presets) const;
    /// The bundle's presets in order (nothing for none).
    void ApplyPresets(const VisualPresetBundle* bundle) const;
    /// Each bundle in order; the first missing bundle ends the pass.
    void ApplyPresets(const std::vector<const VisualPresetBundle*>& bundles) const;
    /// The presets of the definition's bundle (nothing when the definition or its bundle is missing).
    void ApplyPresets(const Engine::Ptr<VisualPresetDefinition>& definition) const;

    /// Reads "_Switchers", a list of inline switchers {"$type": "<registered switcher>", "_Elements": [...]}; null
    /// entries are left out.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Moves copies of the legacy switchers that have elements into the list and empties the originals.
    void TryMigrateSwitchers(const std::vector<SwitcherPtr>& legacySwitchers);

private:
    std::vector<SwitcherPtr> m_Switchers;
};

} // namespace Vesk::VisualPresets
