#pragma once

// Tweens the tween library does not offer by itself, built on its punch, shake, value and text tweens: punches and
// shakes that add up with other movement, moves that follow a moving target, parabolic flights, the text of an
// input field and one axis of a UI rectangle's size. Each returns its tween, already running and linked to the
// moved object (killed when it is destroyed); a missing object fails with `ArgumentNullException`.

#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/ShapeTweeners.h"
#include "platform/tween/TextTweener.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/ValueTweener.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine
{
class InputField;
class RectTransform;
class Transform;
} // namespace Engine

namespace Vesk::ExtensionMethods::TweenShortcutExtensions
{

/// Computes the point to reach from the target transform.
using TargetModifier = std::function<Engine::Vector3(const Engine::Transform&)>;

/// Punches the world position along `punch` and back, adding up with other movement; the rest is taken off on
/// completion.
Engine::Ptr<Engine::PunchTweener<Engine::Vector3>>
TweenBlendablePunchPosition(const Engine::Ptr<Engine::Transform>& transform, Engine::Vector3 punch, float duration,
                            int vibrato = 10, float elasticity = 1.0f);
/// The same for the local position.
Engine::Ptr<Engine::PunchTweener<Engine::Vector3>>
DOBlendablePunchLocalPosition(const Engine::Ptr<Engine::Transform>& transform, Engine::Vector3 punch, float duration,
                              int vibrato = 10, float elasticity = 1.0f);
/// The same for the local scale, without the reset on completion.
Engine::Ptr<Engine::PunchTweener<Engine::Vector3>>
DOBlendablePunchScale(const Engine::Ptr<Engine::Transform>& transform, Engine::Vector3 punch, float duration,
                      int vibrato = 10, float elasticity = 1.0f);
/// Shakes the local position along `strength`, adding up with other movement; the rest is taken off on completion.
Engine::Ptr<Engine::ShakeTweener<Engine::Vector3>>
DOBlendableShakeLocalPosition(const Engine::Ptr<Engine::Transform>& transform, float duration, Engine::Vector3 strength,
                              int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

/// Moves the world position to the target's position, ending on it even while it moves.
Engine::Ptr<Engine::FloatTweener> DOMove(const Engine::Ptr<Engine::Transform>& transform,
                                         const Engine::Ptr<Engine::Transform>& target, float duration);
/// Moves the world position to `targetMod(target)` (the target's position without a modifier).
Engine::Ptr<Engine::FloatTweener> DOMove(const Engine::Ptr<Engine::Transform>& transform,
                                         const Engine::Ptr<Engine::Transform>& target, float duration,
                                         TargetModifier targetMod);

/// Flies to the target along an arc of height `amplitude` perpendicular to the flight and `forwardVector`.
Engine::Ptr<Engine::FloatTweener> TweenMoveParabola(const Engine::Ptr<Engine::Transform>& transform,
                                                    const Engine::Ptr<Engine::Transform>& target,
                                                    Engine::Vector3 forwardVector, float amplitude, float duration,
                                                    bool rotate = false, TargetModifier targetMod = nullptr);
/// Flies to the target along an arc that rises along `normalVector` (not normalised) times `amplitude`.
Engine::Ptr<Engine::FloatTweener> DOMoveParabolaWithNormal(const Engine::Ptr<Engine::Transform>& transform,
                                                           const Engine::Ptr<Engine::Transform>& target,
                                                           Engine::Vector3 normalVector, float amplitude,
                                                           float duration, bool rotate = false,
                                                           TargetModifier targetMod = nullptr);
/// An ease that rises from 0 to 1 by the middle and falls back to 0 at the end (one shared function).
const Engine::CustomEase& ParabolaEase();

/// Types `endValue` into the field's text with the library's text tween; linked to the field.
Engine::Ptr<Engine::TextTweener> DOText(const Engine::Ptr<Engine::InputField>& inputField, std::string endValue,
                                        float duration, bool richTextEnabled = true,
                                        Engine::ScrambleMode scrambleMode = Engine::ScrambleMode::None,
                                        std::optional<std::string> scrambleChars = std::nullopt);
/// Changes the x of the rectangle's size delta, keeping y.
Engine::Ptr<Engine::FloatTweener> TweenSizeDeltaX(const Engine::Ptr<Engine::RectTransform>& rect, float endValue,
                                                  float duration, bool snapping = false);
/// Changes the y of the rectangle's size delta, keeping x.
Engine::Ptr<Engine::FloatTweener> TweenSizeDeltaY(const Engine::Ptr<Engine::RectTransform>& rect, float endValue,
                                                  float duration, bool snapping = false);

} // namespace Vesk::ExtensionMethods::TweenShortcutExtensions
