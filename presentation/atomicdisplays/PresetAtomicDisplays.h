#pragma once

// The visual-preset atomic displays: a sprite, colour or localized-string preset through its switcher, or a whole
// bundle through a switcher bundle.

#include <memory>

#include "presentation/atomicdisplays/AChildVisualPresetAtomicDisplay.h"
#include "presentation/visualpresets/VisualPresets.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"
#include "presentation/visualpresets/VisualSwitchers.h"

namespace Vesk::CustomUI
{

/// Applies a sprite preset through its image switcher.
class SpritePresetAtomicUI : public AChildVisualPresetAtomicDisplay<VisualPresets::SpriteVisualPreset>
{
public:
    /// The switcher applied through; null for none.
    const std::shared_ptr<VisualPresets::SpriteVisualSwitcher>& ImageSwitcher() const { return m_ImageSwitcher; }
    void SetImageSwitcher(std::shared_ptr<VisualPresets::SpriteVisualSwitcher> switcher)
    {
        m_ImageSwitcher = std::move(switcher);
    }

protected:
    void DisplayTargetPreset(const std::shared_ptr<VisualPresets::SpriteVisualPreset>& preset) override;

private:
    std::shared_ptr<VisualPresets::SpriteVisualSwitcher> m_ImageSwitcher;
};

/// Applies a colour preset through its graphic switcher.
class ColorPresetAtomicUI : public AChildVisualPresetAtomicDisplay<VisualPresets::ColorVisualPreset>
{
public:
    /// The switcher applied through; null for none.
    const std::shared_ptr<VisualPresets::ColorVisualSwitcher>& GraphicTargets() const { return m_GraphicTargets; }
    void SetGraphicTargets(std::shared_ptr<VisualPresets::ColorVisualSwitcher> switcher)
    {
        m_GraphicTargets = std::move(switcher);
    }

protected:
    void DisplayTargetPreset(const std::shared_ptr<VisualPresets::ColorVisualPreset>& preset) override;

private:
    std::shared_ptr<VisualPresets::ColorVisualSwitcher> m_GraphicTargets;
};

/// Applies a localized-string preset through its switcher.
class LocalizationPresetAtomicUI : public AChildVisualPresetAtomicDisplay<VisualPresets::LocalizedStringVisualPreset>
{
public:
    /// The switcher applied through; null for none.
    const std::shared_ptr<VisualPresets::LocalizedStringVisualSwitcher>& LocalizedStringSwitcher() const
    {
        return m_LocalizedStringSwitcher;
    }
    void SetLocalizedStringSwitcher(std::shared_ptr<VisualPresets::LocalizedStringVisualSwitcher> switcher)
    {
        m_LocalizedStringSwitcher = std::move(switcher);
    }

protected:
    void DisplayTargetPreset(const std::shared_ptr<VisualPresets::LocalizedStringVisualPreset>& preset) override;

private:
    std::shared_ptr<VisualPresets::LocalizedStringVisualSwitcher> m_LocalizedStringSwitcher;
};

/// Applies an object's whole preset bundle through its switcher bundle.
class VisualPresetBundleAtomicUI : public AChildAtomicDisplay<>
{
public:
    /// The switchers applied through; null for none.
    const std::shared_ptr<VisualPresets::VisualSwitcherBundle>& VisualSwitcherBundle() const
    {
        return m_VisualSwitcherBundle;
    }
    void SetVisualSwitcherBundle(std::shared_ptr<VisualPresets::VisualSwitcherBundle> bundle)
    {
        m_VisualSwitcherBundle = std::move(bundle);
    }

    /// True for a bundle source.
    bool CanDisplay(const Engine::Ptr<Engine::Object>& object) override;
    /// Applies the source's bundle.
    void DisplayObject(const Engine::Ptr<Engine::Object>& object) override;

private:
    std::shared_ptr<VisualPresets::VisualSwitcherBundle> m_VisualSwitcherBundle;
};

} // namespace Vesk::CustomUI
