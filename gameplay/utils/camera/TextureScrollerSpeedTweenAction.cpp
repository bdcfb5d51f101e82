/*
 * Builds a tween that drives a scroller's speed to the authored end value over the action's
 * duration, through the Speed and SetSpeed accessors.
 */
#include "gameplay/utils/camera/TextureScrollerSpeedTweenAction.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/ShortcutSupport.h"

namespace Cogfront
{

Engine::Ptr<Engine::Tween> TextureScrollerSpeedTweenAction::GetTween(const Engine::Ptr<TextureScroller>& target)
{
    // The accessors capture nothing and get the scroller as a parameter, so they hold no reference
    // of their own.
    return Engine::Tweens::Detail::PropertyTo<float>(
        target, "target", [](const TextureScroller& owner) { return owner.Speed(); },
        [](TextureScroller& owner, float value) { owner.SetSpeed(value); }, m_EndValue, Duration());
}

void TextureScrollerSpeedTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    context.Read(fields, "_EndValue", m_EndValue);
}

} // namespace Cogfront
