/*
 * Ties camera properties to tween functions, one final class for each. The template arguments pick
 * the function and the authored fields handed to it, while the common base checks the target and
 * applies ease and delay. Each class names itself as the first argument so that GetCopy can create
 * the same type.
 */
#pragma once

// Object actions on cameras.

#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/tween/CameraTweens.h"
#include "ui/tweens/actions/ActionFields.h"
#include "ui/tweens/actions/MotionTweenActions.h"
#include "ui/tweens/actions/ShortcutTweenAction.h"

namespace Vesk::Tweens
{

/// Changes the aspect ratio.
class CameraAspectTweenAction final : public EndValueTweenAction<CameraAspectTweenAction, &Engine::Tweens::DOAspect>
{
};

// Moves the far clip plane to the authored end value.
class CameraFarClipPlaneTweenAction final
    : public EndValueTweenAction<CameraFarClipPlaneTweenAction, &Engine::Tweens::DOFarClipPlane>
{
};

// Changes the field of view to the authored end value.
class CameraFieldOfViewTweenAction final
    : public EndValueTweenAction<CameraFieldOfViewTweenAction, &Engine::Tweens::DOFieldOfView>
{
};

// Moves the near clip plane to the authored end value.
class CameraNearClipPlaneTweenAction final
    : public EndValueTweenAction<CameraNearClipPlaneTweenAction, &Engine::Tweens::DONearClipPlane>
{
};

// Changes the orthographic size to the authored end value.
class CameraOrthoSizeTweenAction final
    : public EndValueTweenAction<CameraOrthoSizeTweenAction, &Engine::Tweens::DOOrthoSize>
{
};

/// Changes the background colour.
class CameraColorTweenAction final
    : public EndColorTweenAction<CameraColorTweenAction, Shortcut<Engine::Camera>(&Engine::Tweens::DOColor)>
{
};

// Changes the pixel rectangle; RectField supplies both the "_Rect" key and the member passed as
// the end.
class CameraPixelRectTweenAction final
    : public ShortcutTweenAction<CameraPixelRectTweenAction, Engine::Camera, &Engine::Tweens::DOPixelRect,
                                 ActionFields::RectField>
{
};

// Differs from the pixel rectangle action only in the tween function it names.
class CameraRectTweenAction final : public ShortcutTweenAction<CameraRectTweenAction, Engine::Camera,
                                                               &Engine::Tweens::DORect, ActionFields::RectField>
{
};

// Shakes the position, by default with strength (3, 3, 3), vibrato 10, randomness 90 and fade out
// on.
class CameraShakePositionTweenAction final
    : public ShakeTweenAction<CameraShakePositionTweenAction, Engine::Camera, Engine::Vector3,
                              Shortcut<Engine::Camera>(&Engine::Tweens::DOShakePosition)>
{
};

// Shakes the rotation, starting from the same defaults as the position shake.
class CameraShakeRotationTweenAction final
    : public ShakeTweenAction<CameraShakeRotationTweenAction, Engine::Camera, Engine::Vector3,
                              Shortcut<Engine::Camera>(&Engine::Tweens::DOShakeRotation)>
{
};

} // namespace Vesk::Tweens
