/*
 * Builds tweens for line renderers, trail renderers and material texture offsets, and reads the
 * fields they use. Each ReadFields calls the base one first for the common fields, then reads its
 * own keys; GetTween later combines those values with Duration(). Colours, trail widths and
 * offsets go to library shortcuts, while the line's widths are joined from two property tweens.
 */
#include "ui/tweens/actions/RenderTweenActions.h"

#include <cstdint>

#include "platform/assets/AssetLoadContext.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/TweenManager.h"
#include "data/values/ValueJson.h"
#include "utils/fields/AssetValueReader.h"
#include "ui/tweens/actions/ActionFields.h"
#include "ui/tweens/actions/PropertyTweens.h"

namespace Vesk::Tweens
{

Engine::Ptr<Engine::Tween> LineRendererColorTweenAction::GetTween(const Engine::Ptr<Engine::LineRenderer>& target)
{
    // The start pair is authored as well, so the line's current colours are not read here. The
    // order is both start colours, then both end colours.
    return Engine::Tweens::DOColor(target, m_StartColorA, m_StartColorB, m_EndColorA, m_EndColorB, Duration());
}

void LineRendererColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    Vesk::Utils::ReadAssetValue(fields, "_StartColorA", m_StartColorA, context);
    Vesk::Utils::ReadAssetValue(fields, "_StartColorB", m_StartColorB, context);
    Vesk::Utils::ReadAssetValue(fields, "_EndColorA", m_EndColorA, context);
    Vesk::Utils::ReadAssetValue(fields, "_EndColorB", m_EndColorB, context);
}

// Both fields are widths to reach: m_StartWidth belongs to the line's start point and is not the
// width the tween begins from. The beginning widths come from the line through the getters.
Engine::Ptr<Engine::Tween> LineRendererWidthTweenAction::GetTween(const Engine::Ptr<Engine::LineRenderer>& target)
{
    auto sequence = Engine::Tweens::NewSequence();
    sequence->Append(PropertyTweens::To(
        target, [](const Engine::LineRenderer& line) { return line.startWidth(); },
        [](Engine::LineRenderer& line, float width) { line.SetStartWidth(width); }, m_StartWidth, Duration()));
    // Join runs this beside the tween appended above. With a duration of 0.5 the sequence lasts
    // 0.5; a second Append would make it 1 and change the widths one after the other.
    sequence->Join(PropertyTweens::To(
        target, [](const Engine::LineRenderer& line) { return line.endWidth(); },
        [](Engine::LineRenderer& line, float width) { line.SetEndWidth(width); }, m_EndWidth, Duration()));
    return sequence;
}

void LineRendererWidthTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    Vesk::Utils::ReadAssetValue(fields, "_StartWidth", m_StartWidth, context);
    Vesk::Utils::ReadAssetValue(fields, "_EndWidth", m_EndWidth, context);
}

Engine::Ptr<Engine::Tween> TrailRendererResizeTweenAction::GetTween(const Engine::Ptr<Engine::TrailRenderer>& target)
{
    // As with the line, m_ToStartWidth and m_ToEndWidth are the targets for the trail's two ends,
    // not a from and a to.
    return Engine::Tweens::DOResize(target, m_ToStartWidth, m_ToEndWidth, Duration());
}

void TrailRendererResizeTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    Vesk::Utils::ReadAssetValue(fields, "_ToStartWidth", m_ToStartWidth, context);
    Vesk::Utils::ReadAssetValue(fields, "_ToEndWidth", m_ToEndWidth, context);
}

Engine::Ptr<Engine::Tween> RendererTextureOffsetTweenAction::GetTween(const Engine::Ptr<Engine::Renderer>& target)
{
    // Looked up on the first call and kept for later ones, since the shortcut takes the property's
    // id and not its name.
    static const int32_t MainTexture = Engine::Shader::PropertyToID("_MainTex");
    // Moving the shared material shows on other renderers that use it; the renderer's own instance
    // keeps the change to this one. The target must not be null here.
    auto material = m_UseSharedMaterial ? target->sharedMaterial() : target->material();
    if (!material)
        return nullptr;
    return Engine::Tweens::DOOffset(material, m_EndValue, MainTexture, Duration());
}

void RendererTextureOffsetTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    Vesk::Utils::ReadAssetValue(fields, "_EndValue", m_EndValue, context);
    Vesk::Utils::ReadAssetValue(fields, "_UseSharedMaterial", m_UseSharedMaterial, context);
}

} // namespace Vesk::Tweens
