/*
 * Lets a scene object take on a look: the component reads a switcher bundle from its asset fields,
 * and each apply call is forwarded to that bundle. The component keeps no record of the presets it
 * was given.
 */
#pragma once

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/MonoBehaviour.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"

namespace Vesk::VisualPresets
{

/// A scene component that applies presets through its switcher bundle.
class VisualPresetDisplay : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    // The reference points into this component, so it must not be kept longer than the component
    // lives.
    VisualSwitcherBundle& Switchers() { return m_Switchers; }

    /// Reads "_Switchers", the switcher bundle {"_Switchers": [...]}.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        // The key appears at two levels: the outer object is the bundle, and the bundle reads its
        // own list from the inner one.
        context.ReadObject(fields, "_Switchers",
                           [this, &context](const Engine::Json& bundle) { m_Switchers.ReadFields(bundle, context); });
    }

    void ApplyPresets(const VisualSwitcherBundle::PresetPtr& preset) const { m_Switchers.ApplyPresets(preset); }
    void ApplyPresets(const std::vector<VisualSwitcherBundle::PresetPtr>& presets) const
    {
        m_Switchers.ApplyPresets(presets);
    }
    void ApplyPresets(const VisualPresetBundle* bundle) const { m_Switchers.ApplyPresets(bundle); }
    void ApplyPresets(const std::vector<const VisualPresetBundle*>& bundles) const
    {
        m_Switchers.ApplyPresets(bundles);
    }
    void ApplyPresets(const Engine::Ptr<VisualPresetDefinition>& definition) const
    {
        m_Switchers.ApplyPresets(definition);
    }

private:
    VisualSwitcherBundle m_Switchers;
};

} // namespace Vesk::VisualPresets
