#pragma once

// Factories of the getter-and-setter tweens beyond plain values (those are `Tweens::To`): punch, shake and text.

#include "platform/math/Vector3.h"
#include "platform/tween/ShapeTweeners.h"
#include "platform/tween/TextTweener.h"
#include "platform/tween/TweenManager.h"

#include <optional>
#include <string>

namespace Engine::Tweens
{

/// Punches a value from where it is when the tween starts along `direction` and back.
Ptr<PunchTweener<Vector3>> Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                 Vector3 direction, float duration, int vibrato = 10, float elasticity = 1.0f);

/// Shakes a value around where it is when the tween starts, within `strength` per axis.
Ptr<ShakeTweener<Vector3>> Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                                 Vector3 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

/// Types `endValue` over the text read when the tween starts (see `TextTweener`).
Ptr<TextTweener> ToText(std::function<std::string()> getter, std::function<void(std::string)> setter,
                        std::string endValue, float duration, bool richTextEnabled = true,
                        ScrambleMode scrambleMode = ScrambleMode::None,
                        std::optional<std::string> scrambleCharacters = std::nullopt);

} // namespace Engine::Tweens
