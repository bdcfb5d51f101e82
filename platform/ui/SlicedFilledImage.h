#pragma once

#include "platform/object/EnumRange.h"
#include "platform/ui/MaskableGraphic.h"

namespace Engine
{

class Sprite;

/// A nine-sliced sprite cut off at a fill amount (0..1) along one direction, in a colour: the bar fill of progress
/// bars. Headless sprites have no borders, so the slices are the whole sprite.
class SlicedFilledImage final : public MaskableGraphic
{
public:
    /// Which way the fill grows.
    enum class FillDirection
    {
        Right = 0,
        Left = 1,
        Up = 2,
        Down = 3,
    };

    /// The sprite drawn; null for a plain tinted quad.
    const Ptr<Sprite>& sprite() const { return _sprite; }
    /// Sets the sprite.
    void SetSprite(Ptr<Sprite> sprite);
    /// The sprite's texture; null without a sprite.
    Ptr<Texture> mainTexture() const override;
    /// Which way the fill grows (default Right: from the left edge).
    FillDirection fillDirection() const { return _fillDirection; }
    /// Sets which way the fill grows.
    void SetFillDirection(FillDirection direction);
    /// Filled share 0..1 (default 1).
    float fillAmount() const { return _fillAmount; }
    /// Sets the filled share, clamped to 0..1 (NaN counts as 0).
    void SetFillAmount(float value);

    /// Reads the graphic's fields, "fillDirection" and "fillAmount".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    /// The filled part of the rectangle as one quad; nothing at fill 0.
    void OnPopulateMesh(CanvasMeshBuilder& mesh) override;

private:
    Ptr<Sprite> _sprite;
    FillDirection _fillDirection = FillDirection::Right;
    float _fillAmount = 1.0f;
};

} // namespace Engine

template <> struct Engine::EnumRange<Engine::SlicedFilledImage::FillDirection>
{
    static constexpr Engine::SlicedFilledImage::FillDirection First = Engine::SlicedFilledImage::FillDirection::Right;
    static constexpr Engine::SlicedFilledImage::FillDirection Last = Engine::SlicedFilledImage::FillDirection::Down;
};
