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
class CameraAspectTweenAction final
    : public ShortcutTweenAction<CameraAspectTweenAction, Engine::Camera, &Engine::Tweens::DOAspect,
                                 ActionFields::EndValueField<float>>
{
};

class CameraFarClipPlaneTweenAction final
    : public ShortcutTweenAction<CameraFarClipPlaneTweenAction, Engine::Camera, &Engine::Tweens::DOFarClipPlane,
                                 ActionFields::EndValueField<float>>
{
};

class CameraFieldOfViewTweenAction final
    : public ShortcutTweenAction<CameraFieldOfViewTweenAction, Engine::Camera, &Engine::Tweens::DOFieldOfView,
                                 ActionFields::EndValueField<float>>
{
};

class CameraNearClipPlaneTweenAction final
    : public ShortcutTweenAction<CameraNearClipPlaneTweenAction, Engine::Camera, &Engine::Tweens::DONearClipPlane,
                                 ActionFields::EndValueField<float>>
{
};

class CameraOrthoSizeTweenAction final
    : public ShortcutTweenAction<CameraOrthoSizeTweenAction, Engine::Camera, &Engine::Tweens::DOOrthoSize,
                                 ActionFields::EndValueField<float>>
{
};

/// Changes the background colour.
class CameraColorTweenAction final
    : public ShortcutTweenAction<CameraColorTweenAction, Engine::Camera,
                                 Shortcut<Engine::Camera>(&Engine::Tweens::DOColor), ActionFields::EndColorField>
{
};

class CameraPixelRectTweenAction final
    : public ShortcutTweenAction<CameraPixelRectTweenAction, Engine::Camera, &Engine::Tweens::DOPixelRect,
                                 ActionFields::RectField>
{
};

class CameraRectTweenAction final : public ShortcutTweenAction<CameraRectTweenAction, Engine::Camera,
                                                               &Engine::Tweens::DORect, ActionFields::RectField>
{
};

class CameraShakePositionTweenAction final
    : public ShakeTweenAction<CameraShakePositionTweenAction, Engine::Camera, Engine::Vector3,
                              Shortcut<Engine::Camera>(&Engine::Tweens::DOShakePosition)>
{
};

class CameraShakeRotationTweenAction final
    : public ShakeTweenAction<CameraShakeRotationTweenAction, Engine::Camera, Engine::Vector3,
                              Shortcut<Engine::Camera>(&Engine::Tweens::DOShakeRotation)>
{
};

} // namespace Vesk::Tweens
