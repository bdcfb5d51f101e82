#pragma once

#include "platform/object/EnumRange.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace Engine
{

class Sprite;

/// A UI picture: a sprite drawn over the rectangle, whole or filled to a share along one axis. As a layout element
/// it asks for its sprite's pixel size.
class Image : public MaskableGraphic, public PreferredSizeLayoutElement
{
public:
    /// How the sprite covers the rectangle.
    enum class Type
    {
        /// Stretched over the whole rectangle.
        Simple = 0,
        /// Nine-sliced; headless sprites have no borders, so drawn as Simple.
        Sliced = 1,
        /// Cut to `fillAmount` along `fillMethod` from `fillOrigin`.
        Filled = 2,
    };
    /// The axis a filled image is cut along.
    enum class FillMethod
    {
        Horizontal = 0,
        Vertical = 1,
    };

    /// The sprite shown; null for none (a plain tinted quad).
    const Ptr<Sprite>& sprite() const { return _sprite; }
    /// Sets the sprite.
    void SetSprite(Ptr<Sprite> sprite);
    /// True when a sprite is set.
    bool hasSprite() const { return _sprite != nullptr; }
    /// The sprite's texture; null without a sprite.
    Ptr<Texture> mainTexture() const override;
    /// How the sprite covers the rectangle (default Simple).
    Type type() const { return _type; }
    /// Sets how the sprite covers the rectangle.
    void SetType(Type type);
    /// The axis of a filled image (default Horizontal).
    FillMethod fillMethod() const { return _fillMethod; }
    /// Sets the axis of a filled image.
    void SetFillMethod(FillMethod method);
    /// 0: the fill starts at the left or bottom edge; 1: at the right or top edge.
    int fillOrigin() const { return _fillOrigin; }
    /// Sets where the fill starts (other values than 0 and 1 are refused with an error).
    void SetFillOrigin(int origin);
    /// Filled share 0..1.
    float fillAmount() const { return _fillAmount; }
    /// Sets the filled share, clamped to 0..1 (NaN counts as 0).
    void SetFillAmount(float value);
    /// Whether the picture keeps its sprite's aspect ratio inside the rectangle.
    bool preserveAspect() const { return _preserveAspect; }
    /// Sets whether the aspect ratio is kept.
    void SetPreserveAspect(bool value);

    /// The sprite's width in pixels (0 without a sprite).
    float preferredWidth() const override;
    /// The sprite's height in pixels (0 without a sprite).
    float preferredHeight() const override;

    /// Reads the graphic's fields, "type", "fillMethod", "fillOrigin", "fillAmount" and "preserveAspect".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    /// One quad over the (aspect-fitted, filled) area; nothing when a filled image is empty.
    void OnPopulateMesh(CanvasMeshBuilder& mesh) override;

private:
    Rect DrawingArea() const;

    Ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
};

} // namespace Engine

template <> struct Engine::EnumRange<Engine::Image::Type>
{
    static constexpr Engine::Image::Type First = Engine::Image::Type::Simple;
    static constexpr Engine::Image::Type Last = Engine::Image::Type::Filled;
};

template <> struct Engine::EnumRange<Engine::Image::FillMethod>
{
    static constexpr Engine::Image::FillMethod First = Engine::Image::FillMethod::Horizontal;
    static constexpr Engine::Image::FillMethod Last = Engine::Image::FillMethod::Vertical;
};
