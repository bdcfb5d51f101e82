#pragma once

#include "platform/tween/Ease.h"

namespace Vesk::Utils::EaseExtensions
{

/// The tween library's eased value from 0 to 1 at `time` (0 … 1; clamped).
float Evaluate(Engine::Ease ease, float time);
/// The eased value between `from` and `to` at `time`: overshooting eases (back, elastic) go past both ends.
float Evaluate(Engine::Ease ease, float from, float to, float time);

/// The mirror ease: each In kind gives its Out kind and each Out kind its In kind; InOut kinds stay; every other
/// kind (Unset, Linear, the flash kinds, values outside the enumeration) gives Linear.
Engine::Ease GetInverse(Engine::Ease ease);

} // namespace Vesk::Utils::EaseExtensions
