#pragma once

// What a data object offers to the visual-preset atomic displays: one preset of a kind, or a whole bundle.

#include <memory>

#include "presentation/visualpresets/VisualPresetBundle.h"

namespace Vesk::VisualPresets
{
class SpriteVisualPreset;
class ColorVisualPreset;
class LocalizedStringVisualPreset;
} // namespace Vesk::VisualPresets

namespace Vesk::CustomUI
{

/// `IVisualPresetSource<>` marks a data object with a visual preset; `IVisualPresetSource<TPreset>` gives it.
template <class... TPreset> class IVisualPresetSource;

/// A data object with a visual preset.
template <> class IVisualPresetSource<>
{
public:
    virtual ~IVisualPresetSource() = default;
};

/// A data object with a visual preset of the kind TPreset.
template <class TPreset> class IVisualPresetSource<TPreset> : public IVisualPresetSource<>
{
public:
    /// The preset shown; null for none.
    virtual std::shared_ptr<TPreset> Preset() const = 0;
};

/// A data object with a sprite preset.
class ISpritePresetSource : public IVisualPresetSource<VisualPresets::SpriteVisualPreset>
{
public:
    virtual std::shared_ptr<VisualPresets::SpriteVisualPreset> SpritePreset() const = 0;
    std::shared_ptr<VisualPresets::SpriteVisualPreset> Preset() const override { return SpritePreset(); }
};

/// A data object with a colour preset.
class IColorPresetSource : public IVisualPresetSource<VisualPresets::ColorVisualPreset>
{
public:
    virtual std::shared_ptr<VisualPresets::ColorVisualPreset> ColorPreset() const = 0;
    std::shared_ptr<VisualPresets::ColorVisualPreset> Preset() const override { return ColorPreset(); }
};

/// A data object with a localized-string preset.
class ILocalizationPresetSource : public IVisualPresetSource<VisualPresets::LocalizedStringVisualPreset>
{
public:
    virtual std::shared_ptr<VisualPresets::LocalizedStringVisualPreset> LocalizedStringPreset() const = 0;
    std::shared_ptr<VisualPresets::LocalizedStringVisualPreset> Preset() const override
    {
        return LocalizedStringPreset();
    }
};

/// A data object with a whole bundle of presets.
class IVisualPresetBundleSource
{
public:
    virtual ~IVisualPresetBundleSource() = default;
    /// The object's bundle; null for none. The object keeps it.
    virtual const VisualPresets::VisualPresetBundle* GetVisualPresetBundle() const = 0;
};

} // namespace Vesk::CustomUI
