#pragma once

// Toggles that show an image or a label in the look of the current state.

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/statecontrols/toggles/StylePresets.h"

namespace Vesk::StateControls::Toggle
{

/// What the graphic toggles share: the graphic (its own object's when none is set) and its visibility per state.
template <class TGraphic> class AGraphicToggle : public AToggleableBehaviour
{
public:
    /// Whether the graphic is shown in the on state.
    bool VisibleOnState = true;
    /// Whether the graphic is shown in the off state.
    bool VisibleOffState = true;
    /// Whether the state's colour is applied.
    bool ChangeColor = false;

    /// The graphic changed: the one set, else its own object's; none without one.
    Engine::Ptr<TGraphic> Graphic()
    {
        auto graphic = _graphic.lock();
        if (!Engine::IsAlive(graphic))
        {
            graphic = GetComponent<TGraphic>();
            _graphic = graphic;
        }
        return Engine::IsAlive(graphic) ? graphic : nullptr;
    }
    /// Sets the graphic changed.
    void SetGraphic(const Engine::Ptr<TGraphic>& graphic) { _graphic = graphic; }

    /// Reads "_Description", the visibility flags and "ChangeColor".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Enables the graphic when the state shows it, else disables it and stops; a shown graphic gets its look.
    void UpdateState(bool /*immediate*/) override
    {
        auto graphic = Graphic();
        if (!graphic)
            return;
        const bool visible = _state ? VisibleOnState : VisibleOffState;
        graphic->SetEnabled(visible);
        if (visible)
            ApplyLook(*graphic);
    }
    /// Gives a shown graphic the current state's sprite and colour.
    virtual void ApplyLook(TGraphic& graphic) = 0;

private:
    Engine::Weak<TGraphic> _graphic;
};

/// An image with a sprite and a colour per state.
class ToggleImage : public AGraphicToggle<Engine::Image>
{
public:
    /// Whether the state's sprite is applied.
    bool ChangeSprite = false;
    /// The on state's sprite.
    Engine::Ptr<Engine::Sprite> OnSprite;
    /// The off state's sprite.
    Engine::Ptr<Engine::Sprite> OffSprite;
    /// The on state's colour.
    Engine::Color OnStateColor = Engine::Color::white();
    /// The off state's colour.
    Engine::Color OffStateColor = Engine::Color::grey();

    /// Also reads "ChangeSprite", "OnStateColor" and "OffStateColor".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void ApplyLook(Engine::Image& image) override;
};

/// An image with a sprite style and a colour style per state; a missing style leaves that part unchanged.
class ToggleImageStyle : public AGraphicToggle<Engine::Image>
{
public:
    /// Whether the state's sprite is applied.
    bool ChangeSprite = false;
    /// The on state's sprite style.
    Engine::Ptr<SpriteStylePreset> OnSprite;
    /// The off state's sprite style.
    Engine::Ptr<SpriteStylePreset> OffSprite;
    /// The on state's colour style.
    Engine::Ptr<ColorStylePreset> OnColor;
    /// The off state's colour style.
    Engine::Ptr<ColorStylePreset> OffColor;

    /// Also reads "ChangeSprite" and the style references.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void ApplyLook(Engine::Image& image) override;
};

/// A rich-text label with a colour per state.
class ToggleText : public AGraphicToggle<Engine::RichTextLabel>
{
public:
    /// The on state's colour.
    Engine::Color OnStateColor = Engine::Color::white();
    /// The off state's colour.
    Engine::Color OffStateColor = Engine::Color::grey();

    /// Also reads "OnStateColor" and "OffStateColor".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void ApplyLook(Engine::RichTextLabel& text) override;
};

/// A rich-text label with a colour style per state; a missing style leaves the colour unchanged.
class ToggleTextStyle : public AGraphicToggle<Engine::RichTextLabel>
{
public:
    /// The on state's colour style.
    Engine::Ptr<ColorStylePreset> OnColor;
    /// The off state's colour style.
    Engine::Ptr<ColorStylePreset> OffColor;

    /// Also reads the style references.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void ApplyLook(Engine::RichTextLabel& text) override;
};

extern template class AGraphicToggle<Engine::Image>;
extern template class AGraphicToggle<Engine::RichTextLabel>;

} // namespace Vesk::StateControls::Toggle
