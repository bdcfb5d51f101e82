/*
 * Passes presets on to switchers. The single-kind displays receive their preset from the base
 * template's DisplayObject and hand it to one shared helper, while the bundle display looks up its
 * source itself. A missing switcher, preset or bundle leaves the target as it was.
 */
#include "presentation/atomicdisplays/PresetAtomicDisplays.h"

namespace Vesk::CustomUI
{

namespace
{
// Either pointer may be null: a source may have no preset, and a display may have no switcher set.
template <class TSwitcher, class TPreset>
void ApplyThrough(const std::shared_ptr<TSwitcher>& switcher, const std::shared_ptr<TPreset>& preset)
{
    if (switcher != nullptr && preset != nullptr)
        switcher->ApplyPreset(*preset);
}
} // namespace

void SpritePresetAtomicUI::DisplayTargetPreset(const std::shared_ptr<VisualPresets::SpriteVisualPreset>& preset)
{
    ApplyThrough(m_ImageSwitcher, preset);
}

void ColorPresetAtomicUI::DisplayTargetPreset(const std::shared_ptr<VisualPresets::ColorVisualPreset>& preset)
{
    ApplyThrough(m_GraphicTargets, preset);
}

void LocalizationPresetAtomicUI::DisplayTargetPreset(
    const std::shared_ptr<VisualPresets::LocalizedStringVisualPreset>& preset)
{
    ApplyThrough(m_LocalizedStringSwitcher, preset);
}

bool VisualPresetBundleAtomicUI::CanDisplay(const Engine::Ptr<Engine::Object>& object)
{
    return dynamic_cast<IVisualPresetBundleSource*>(object.get()) != nullptr;
}

void VisualPresetBundleAtomicUI::DisplayObject(const Engine::Ptr<Engine::Object>& object)
{
    // The cast is repeated here, so an object that CanDisplay refuses is ignored.
    const auto* source = dynamic_cast<IVisualPresetBundleSource*>(object.get());
    if (source == nullptr || m_VisualSwitcherBundle == nullptr)
        return;
    if (const VisualPresets::VisualPresetBundle* bundle = source->GetVisualPresetBundle())
        m_VisualSwitcherBundle->ApplyPresets(bundle);
}

} // namespace Vesk::CustomUI
