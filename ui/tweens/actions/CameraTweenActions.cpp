/*
 * Turns authored camera settings into tweens. ReadFields comes first and fills the shared timing,
 * then the action's own values; GetTween later passes those values to the matching tween function.
 * Callers normally go through TryGetTween, which checks that the target is a camera and puts the
 * ease and delay on the result, so no GetTween here sets either. Building stores nothing in the
 * action, so one action can serve several cameras.
 */
#include "ui/tweens/actions/CameraTweenActions.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/CameraTweens.h"
#include "ui/statecontrols/AuthoredValueReader.h"
#include "ui/tweens/actions/ActionFields.h"

namespace Vesk::Tweens
{

Engine::Ptr<Engine::Tween> CameraAspectTweenAction::GetTween(const Engine::Ptr<Engine::Camera>& target)
{
    // TryGetTween's cast turns away a null target or another kind of object before this runs; a
    // direct caller gets no such check.
    return Engine::Tweens::DOAspect(target, m_EndValue, Duration());
}

void CameraAspectTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Reads the delay, duration and ease, which the rest of this override does not touch.
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> CameraFarClipPlaneTweenAction::GetTween(const Engine::Ptr<Engine::Camera>& target)
{
    // The end value is taken at build time, so changing the field later affects only tweens built
    // after that.
    return Engine::Tweens::DOFarClipPlane(target, m_EndValue, Duration());
}

void CameraFarClipPlaneTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> CameraFieldOfViewTweenAction::GetTween(const Engine::Ptr<Engine::Camera>& target)
{
    // A zero duration is passed on as it is; only the ease is left out for it, in Finish.
    return Engine::Tweens::DOFieldOfView(target, m_EndValue, Duration());
}

void CameraFieldOfViewTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> CameraNearClipPlaneTweenAction::GetTween(const Engine::Ptr<Engine::Camera>& target)
{
    // The value is not compared with the far plane's, so actions that move both planes must be
    // authored to keep near below far.
    return Engine::Tweens::DONearClipPlane(target, m_EndValue, Duration());
}

void CameraNearClipPlaneTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> CameraOrthoSizeTweenAction::GetTween(const Engine::Ptr<Engine::Camera>& target)
{
    return Engine::Tweens::DOOrthoSize(target, m_EndValue, Duration());
}

void CameraOrthoSizeTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> CameraColorTweenAction::GetTween(const Engine::Ptr<Engine::Camera>& target)
{
    return Engine::Tweens::DOColor(target, m_EndColor, Duration());
}

void CameraColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    // The key is "_EndColor", not the "_EndValue" of the number actions, so data cannot be moved
    // between the two kinds without renaming it.
    StateControls::AuthoredValueReader::Read(fields, "_EndColor", m_EndColor, context);
}

Engine::Ptr<Engine::Tween> CameraPixelRectTweenAction::GetTween(const Engine::Ptr<Engine::Camera>& target)
{
    return Engine::Tweens::DOPixelRect(target, m_Rect, Duration());
}

void CameraPixelRectTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    // The rectangle is replaced as a whole, from parts that start at 0: x 10, y 20, width 300,
    // height 200 gives Rect(10, 20, 300, 200).
    ActionFields::ReadRect(fields, "_Rect", m_Rect, context);
}

Engine::Ptr<Engine::Tween> CameraRectTweenAction::GetTween(const Engine::Ptr<Engine::Camera>& target)
{
    return Engine::Tweens::DORect(target, m_Rect, Duration());
}

void CameraRectTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    // The pixel rectangle action uses the same key and layout, so the data alone does not show
    // which rectangle is meant; the action's class decides.
    ActionFields::ReadRect(fields, "_Rect", m_Rect, context);
}

Engine::Ptr<Engine::Tween> CameraShakePositionTweenAction::GetTween(const Engine::Ptr<Engine::Camera>& target)
{
    // A shake has no end value, and its duration comes before the strength, unlike the calls above
    // that take the duration last.
    return Engine::Tweens::DOShakePosition(target, Duration(), m_Strength, m_Vibrato, m_Randomness, m_FadeOut);
}

void CameraShakePositionTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_Strength", m_Strength, context);
    StateControls::AuthoredValueReader::Read(fields, "_Vibrato", m_Vibrato, context);
    StateControls::AuthoredValueReader::Read(fields, "_Randomness", m_Randomness, context);
    StateControls::AuthoredValueReader::Read(fields, "_FadeOut", m_FadeOut, context);
}

Engine::Ptr<Engine::Tween> CameraShakeRotationTweenAction::GetTween(const Engine::Ptr<Engine::Camera>& target)
{
    // Takes the same arguments in the same order as the position shake, so only the function
    // called tells the two apart.
    return Engine::Tweens::DOShakeRotation(target, Duration(), m_Strength, m_Vibrato, m_Randomness, m_FadeOut);
}

void CameraShakeRotationTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    // The strength has one amount per axis: (0, 0, 5) gives the shake an amount on z alone.
    StateControls::AuthoredValueReader::Read(fields, "_Strength", m_Strength, context);
    StateControls::AuthoredValueReader::Read(fields, "_Vibrato", m_Vibrato, context);
    StateControls::AuthoredValueReader::Read(fields, "_Randomness", m_Randomness, context);
    StateControls::AuthoredValueReader::Read(fields, "_FadeOut", m_FadeOut, context);
}

} // namespace Vesk::Tweens
