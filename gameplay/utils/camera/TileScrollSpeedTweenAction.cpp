/*
 * Makes the tween that takes a tile strip's speed to m_EndValue; MoveTiles reads the speed each
 * frame, so the strip speeds up or slows down while the tween runs.
 */
#include "gameplay/utils/camera/TileScrollSpeedTweenAction.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/ShortcutSupport.h"

namespace Cogfront
{

Engine::Ptr<Engine::Tween> TileScrollSpeedTweenAction::GetTween(const Engine::Ptr<TileScrollController>& target)
{
    // m_EndValue and Duration() are read when the tween is made, so the authored fields have to be
    // loaded before this call.
    return Engine::Tweens::Detail::PropertyTo<float>(
        target, "target", [](const TileScrollController& owner) { return owner.Speed(); },
        [](TileScrollController& owner, float value) { owner.SetSpeed(value); }, m_EndValue, Duration());
}

void TileScrollSpeedTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    context.Read(fields, "_EndValue", m_EndValue);
}

} // namespace Cogfront
