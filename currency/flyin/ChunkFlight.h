#pragma once

// The flight every addition chunk makes, and the landing that must happen exactly once whatever ends the flight.

#include <functional>

#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Graphic.h"
#include "ui/tweens/EaseBundle.h"
#include "utils/extensions/TweenShortcutExtensions.h"

namespace Vesk::CurrencyFlyIn::ChunkFlight
{

/// Fades `icon` (when given) in from transparent over `alphaDuration` by a tween of its own, and answers a sequence
/// that flies `rect` along an arc of `amplitude` to `target` (or to `targetMod(target)`) over `duration`, eased by
/// `ease`, linked to the chunk's object.
Engine::Ptr<Engine::Sequence> FlyToTarget(const Engine::Ptr<Engine::RectTransform>& rect,
                                          const Engine::Ptr<Engine::Transform>& target, float amplitude, float duration,
                                          const Tweens::EaseBundle& ease,
                                          ExtensionMethods::TweenShortcutExtensions::TargetModifier targetMod,
                                          const Engine::Ptr<Engine::Graphic>& icon, float alphaDuration);

/// Calls `land` once: when the sequence completes or, when it is killed first (its chunk destroyed, every tween
/// killed), at the kill, so that no share is lost; then `release`.
void LandOnce(Engine::Sequence& sequence, std::function<void()> land, std::function<void()> release);

} // namespace Vesk::CurrencyFlyIn::ChunkFlight
