/*
 * Loads the authored settings of the graphic toggles and paints the current state's look onto an
 * image or a label. The shared base finds the graphic, sets its visibility and calls ApplyLook
 * only when the state shows it, so the ApplyLook methods here never deal with a missing or hidden
 * graphic. They choose the on or the off value by _state. Two classes hold plain colours, and the
 * two style classes go through shared presets.
 */
#include "ui/statecontrols/toggles/ToggleGraphics.h"

#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::StateControls::Toggle
{

namespace
{
void ReadColors(const Engine::Json& fields, Engine::Color& on, Engine::Color& off, Engine::AssetLoadContext& context)
{
    Vesk::Utils::ReadAssetValue(fields, "OnStateColor", on, context);
    Vesk::Utils::ReadAssetValue(fields, "OffStateColor", off, context);
}

void ReadColorStyles(const Engine::Json& fields, Engine::Ptr<ColorStylePreset>& on, Engine::Ptr<ColorStylePreset>& off,
                     Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "OnColor", on);
    context.ReadReference(fields, "OffColor", off);
}

// The colour of a style, when there is one.
template <class TGraphic> void ApplyColorStyle(TGraphic& graphic, const Engine::Ptr<ColorStylePreset>& style)
{
    // Without a style the graphic keeps the colour it has, which may be the one the previous state
    // gave it.
    if (style)
        graphic.SetColor(style->Color());
}
} // namespace

template <class TGraphic>
void AGraphicToggle<TGraphic>::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AToggleableBehaviour::ReadFields(fields, context);
    context.Read(fields, "VisibleOnState", VisibleOnState);
    context.Read(fields, "VisibleOffState", VisibleOffState);
    context.Read(fields, "ChangeColor", ChangeColor);
}

// The base's ReadFields is defined in this file and the header declares these instantiations
// extern, so they must be made here. A further graphic type needs its own line in both places, or
// its ReadFields will not link.
template class AGraphicToggle<Engine::Image>;
template class AGraphicToggle<Engine::RichTextLabel>;

void ToggleImage::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGraphicToggle::ReadFields(fields, context);
    context.Read(fields, "ChangeSprite", ChangeSprite);
    ReadColors(fields, OnStateColor, OffStateColor, context);
}

void ToggleImage::ApplyLook(Engine::Image& image)
{
    // The sprite is passed on even when it is null; the style variant below instead skips a state
    // that has no style.
    if (ChangeSprite)
        image.SetSprite(_state ? OnSprite : OffSprite);
    if (ChangeColor)
        image.SetColor(_state ? OnStateColor : OffStateColor);
}

void ToggleImageStyle::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGraphicToggle::ReadFields(fields, context);
    context.Read(fields, "ChangeSprite", ChangeSprite);
    context.ReadReference(fields, "OnSprite", OnSprite);
    context.ReadReference(fields, "OffSprite", OffSprite);
    ReadColorStyles(fields, OnColor, OffColor, context);
}

void ToggleImageStyle::ApplyLook(Engine::Image& image)
{
    // Only the style itself is tested for null: a style that holds no sprite still hands its null
    // sprite to the image.
    if (const auto& sprite = _state ? OnSprite : OffSprite; ChangeSprite && sprite)
        image.SetSprite(sprite->Sprite());
    if (ChangeColor)
        ApplyColorStyle(image, _state ? OnColor : OffColor);
}

void ToggleText::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGraphicToggle::ReadFields(fields, context);
    ReadColors(fields, OnStateColor, OffStateColor, context);
}

void ToggleText::ApplyLook(Engine::RichTextLabel& text)
{
    if (ChangeColor)
        text.SetColor(_state ? OnStateColor : OffStateColor);
}

void ToggleTextStyle::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGraphicToggle::ReadFields(fields, context);
    ReadColorStyles(fields, OnColor, OffColor, context);
}

void ToggleTextStyle::ApplyLook(Engine::RichTextLabel& text)
{
    if (ChangeColor)
        ApplyColorStyle(text, _state ? OnColor : OffColor);
}

} // namespace Vesk::StateControls::Toggle
