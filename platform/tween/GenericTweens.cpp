/*
 * Builds punch, shake and text tweens from a getter and a setter and registers them with
 * TweenManager before handing them back. The value is not read here: the getter runs when the
 * tween starts.
 */
#include "platform/tween/GenericTweens.h"

namespace Engine::Tweens
{

namespace
{
// Keeps construction and registration in one step, so no factory here can return a tween that was
// not added.
template <class TweenType> Ptr<TweenType> Added(Ptr<TweenType> tween)
{
    TweenManager::Add(tween);
    return tween;
}
} // namespace

Ptr<PunchTweener<Vector3>> Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                 Vector3 direction, float duration, int vibrato, float elasticity)
{
    return Added(MakeObject<PunchTweener<Vector3>>(std::move(getter), std::move(setter), direction, duration, vibrato,
                                                   elasticity));
}

Ptr<ShakeTweener<Vector3>> Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                                 Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    return Added(MakeObject<ShakeTweener<Vector3>>(std::move(getter), std::move(setter), duration, strength, vibrato,
                                                   randomness, fadeOut));
}

// An absent scramble set is passed on as absent, which stays distinct from an empty string.
Ptr<TextTweener> ToText(std::function<std::string()> getter, std::function<void(std::string)> setter,
                        std::string endValue, float duration, bool richTextEnabled, ScrambleMode scrambleMode,
                        std::optional<std::string> scrambleCharacters)
{
    return Added(MakeObject<TextTweener>(std::move(getter), std::move(setter), std::move(endValue), duration,
                                         richTextEnabled, scrambleMode, std::move(scrambleCharacters)));
}

} // namespace Engine::Tweens
