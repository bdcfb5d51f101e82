/*
 * Turns a value into glyph codes, hands them to this component's own material and stretches a
 * transform to fit the glyph count. Awake makes that material, so a value set before it changes
 * the width but reaches no shader. The spawner sets the value first and then plays the animation,
 * whose tween tells it when to take the number back.
 */
#include "gameplay/vitalnumbers/VitalNumberController.h"

#include "gameplay/utils/camera/HorizontalLayout3D.h"
#include "gameplay/vitalnumbers/VitalNumberUtils.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "ui/tweens/TweenAnimationController.h"

namespace Cogfront
{
namespace
{

int32_t DigitsPropertyId()
{
    static const int32_t id = Engine::Shader::PropertyToID(VitalNumberController::DIGITS_PROPERTY);
    return id;
}

int32_t DigitCountPropertyId()
{
    static const int32_t id = Engine::Shader::PropertyToID(VitalNumberController::DIGIT_COUNT_PROPERTY);
    return id;
}

} // namespace

VitalNumberController::~VitalNumberController() = default;

void VitalNumberController::SetValue(int64_t value)
{
    const VitalNumberUtils::FormattedDigits digits = VitalNumberUtils::FormatDigits(value);
    if (_material)
    {
        // The whole array is written, zero padding included, so a reused number keeps no digits of
        // a longer value before it.
        _material->SetFloatArray(DigitsPropertyId(), digits.Codes);
        _material->SetInteger(DigitCountPropertyId(), digits.Count);
    }
    Resize(digits.Count);
}

void VitalNumberController::Resize(int32_t digitCount)
{
    if (Engine::IsAlive(m_ModifiedTransform))
    {
        // Width is derived from the height, not from the current width, so repeated calls don't
        // compound: height 2, ratio 0.66 and 4 glyphs give 5.28.
        const Engine::Vector3 scale = m_ModifiedTransform->localScale();
        m_ModifiedTransform->SetLocalScale(
            Engine::Vector3(scale.y * m_CharacterWidth * static_cast<float>(digitCount), scale.y, scale.z));
    }
    if (Engine::IsAlive(m_Layout))
        m_Layout->Recalculate();
}

Engine::Ptr<Engine::Tween> VitalNumberController::PlayAnimation()
{
    return Engine::IsAlive(m_LifetimeAnimation) ? m_LifetimeAnimation->Play() : nullptr;
}

void VitalNumberController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_CharacterWidth", m_CharacterWidth);
}

// Each number gets its own copy of the material once, so that numbers shown together keep their own digits.
void VitalNumberController::Awake()
{
    if (!m_Renderer)
        m_Renderer = GetComponent<Engine::Renderer>();
    // Without a renderer `_material` stays null, and SetValue then skips the shader and goes
    // straight to the resize.
    if (!Engine::IsAlive(m_Renderer))
        return;
    _material = Engine::MakeObject<Engine::Material>(m_Renderer->sharedMaterial());
    m_Renderer->SetSharedMaterial(_material);
}

} // namespace Cogfront
