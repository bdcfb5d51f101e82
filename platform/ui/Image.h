#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace Engine
{

/// A UI picture: the name of its sprite and how much of it is filled. Data only.
class Image final : public Graphic
{
public:
    /// Name of the sprite shown; empty for none.
    const std::string& sprite() const { return _sprite; }
    /// Sets the sprite by name.
    void SetSprite(std::string spriteName) { _sprite = std::move(spriteName); }
    /// True when a sprite is set.
    bool hasSprite() const { return !_sprite.empty(); }
    /// Filled share 0..1.
    float fillAmount() const { return _fillAmount; }
    /// Sets the filled share, clamped to 0..1.
    void SetFillAmount(float value);
    /// Whether the picture keeps its sprite's aspect ratio.
    bool preserveAspect() const { return _preserveAspect; }
    /// Sets whether the aspect ratio is kept.
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    /// Reads the graphic's fields, "sprite", "fillAmount" and "preserveAspect".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    std::string _sprite;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
};

} // namespace Engine
