#pragma once

#include <memory>

#include "presentation/atomicdisplays/VisualPresetSources.h"
#include "ui/widgets/atomicdisplays/AChildAtomicDisplay.h"

namespace Vesk::CustomUI
{

/// A child display of one kind of visual preset, taken from an object's own preset or else from its bundle.
template <class TVisualPreset> class AChildVisualPresetAtomicDisplay : public AChildAtomicDisplay<>
{
public:
    /// True for a source of such a preset or of a bundle.
    bool CanDisplay(const Engine::Ptr<Engine::Object>& object) override
    {
        return dynamic_cast<IVisualPresetSource<TVisualPreset>*>(object.get()) != nullptr ||
               dynamic_cast<IVisualPresetBundleSource*>(object.get()) != nullptr;
    }
    /// Shows the object's own preset; an object without one shows its bundle's preset of the kind.
    void DisplayObject(const Engine::Ptr<Engine::Object>& object) override
    {
        if (auto* source = dynamic_cast<IVisualPresetSource<TVisualPreset>*>(object.get()))
        {
            DisplayPresetSource(*source);
            return;
        }
        if (auto* bundleSource = dynamic_cast<IVisualPresetBundleSource*>(object.get()))
            DisplayBundle(bundleSource->GetVisualPresetBundle());
    }

    /// Shows the bundle's first preset of the kind (nothing for a missing bundle or one without such a preset).
    void DisplayBundle(const VisualPresets::VisualPresetBundle* bundle)
    {
        std::shared_ptr<TVisualPreset> preset;
        if (bundle != nullptr && bundle->TryGetPreset(preset))
            DisplayTargetPreset(preset);
    }
    /// Shows the source's preset.
    void DisplayPresetSource(const IVisualPresetSource<TVisualPreset>& source) { DisplayTargetPreset(source.Preset()); }

protected:
    /// Shows the preset (null: none to show).
    virtual void DisplayTargetPreset(const std::shared_ptr<TVisualPreset>& preset) = 0;
};

} // namespace Vesk::CustomUI
