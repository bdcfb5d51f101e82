/*
 * Builds the flight of a chunk and sees to its landing. LandOnce appends its callback at the end
 * of the sequence, so it belongs after FlyToTarget has put the move in.
 */
#include "currency/flyin/ChunkFlight.h"

#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "utils/extensions/GraphicExtensionMethods.h"

namespace Vesk::CurrencyFlyIn::ChunkFlight
{

Engine::Ptr<Engine::Sequence> FlyToTarget(const Engine::Ptr<Engine::RectTransform>& rect,
                                          const Engine::Ptr<Engine::Transform>& target, float amplitude, float duration,
                                          const Tweens::EaseBundle& ease,
                                          ExtensionMethods::TweenShortcutExtensions::TargetModifier targetMod,
                                          const Engine::Ptr<Engine::Graphic>& icon, float alphaDuration)
{
    if (icon)
    {
        // Hidden first so that the fade starts from transparent. The fade is not part of the
        // sequence, so alphaDuration does not lengthen the flight.
        ExtensionMethods::GraphicExtensionMethods::SetAlpha(icon, 0.0f);
        Engine::Tweens::DOFade(icon, 1.0f, alphaDuration);
    }
    auto move = ExtensionMethods::TweenShortcutExtensions::TweenMoveParabola(
        rect, target, Engine::Vector3(0.0f, 0.0f, 1.0f), amplitude, duration, false, std::move(targetMod));
    ease.SetEase(*move);
    auto sequence = Engine::Tweens::NewSequence();
    sequence->Append(move);
    sequence->SetTarget(rect->gameObject());
    return sequence;
}

void LandOnce(Engine::Sequence& sequence, std::function<void()> land, std::function<void()> release)
{
    // Shared by both callbacks, which outlive this call.
    auto landed = std::make_shared<bool>(false);
    // Copies land, because the kill handler below moves it away.
    sequence.AppendCallback([landed, land] {
        *landed = true;
        land();
    });
    sequence.OnKill([landed, land = std::move(land), release = std::move(release)] {
        // False here means the sequence was killed before its end, so the share lands now; release
        // follows in either case.
        if (!*landed)
        {
            *landed = true;
            land();
        }
        release();
    });
}

} // namespace Vesk::CurrencyFlyIn::ChunkFlight
