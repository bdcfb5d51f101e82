#pragma once

#include <cstdint>

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Material;
class Renderer;
class Transform;
class Tween;
} // namespace Engine

namespace Vesk::Tweens
{
class TweenAnimationController;
} // namespace Vesk::Tweens

namespace Cogfront
{

class HorizontalLayout3D;

/// One floating number: its digits are glyph codes in its own copy of its material, drawn by the shader, so
/// showing a value builds no text.
class VitalNumberController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    static constexpr const char* DIGITS_PROPERTY = "_Digits";
    static constexpr const char* DIGIT_COUNT_PROPERTY = "_DigitCount";

    ~VitalNumberController() override;

    /// Moves and fades the number; may be missing (the number then stays).
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_LifetimeAnimation;
    /// Draws the glyphs; the object's own renderer unless set.
    Engine::Ptr<Engine::Renderer> m_Renderer;
    /// Widened with the glyph count; may be missing.
    Engine::Ptr<Engine::Transform> m_ModifiedTransform;
    /// The width of one glyph relative to the height.
    float m_CharacterWidth = 0.66f;
    /// Laid out again after a resize; may be missing.
    Engine::Ptr<HorizontalLayout3D> m_Layout;

    /// This number's own material (made when the object is created).
    const Engine::Ptr<Engine::Material>& Material() const { return _material; }

    /// Writes the value's glyphs and count to the material, then resizes.
    void SetValue(int64_t value);
    /// The modified transform's width follows `digitCount`; the layout is recalculated.
    void Resize(int32_t digitCount);
    /// Plays the lifetime animation; none without one.
    Engine::Ptr<Engine::Tween> PlayAnimation();

    /// Reads "_CharacterWidth"; the parts are set by the owner.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;

private:
    Engine::Ptr<Engine::Material> _material;
};

} // namespace Cogfront
