/*
 * Plays a short rotation and position punch on a transform each time the controller beside it
 * reports a change. Awake records the rest pose and subscribes; a change leads to Punch, which
 * completes the running sequence, records the pose again and starts a new one. OnDisable uses that
 * recorded pose to put the transform back. The subscription lasts from Awake, or a later OnEnable,
 * until OnDestroy.
 */
#include "currency/displays/CurrencyDisplayPunch.h"

#include "currency/displays/ACurrencyController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "utils/extensions/TweenShortcutExtensions.h"

namespace Vesk::CurrencySystem::View
{

namespace
{
// Listen and StopListening both build their callback here, so the one removed binds the same
// object and method as the one added.
ACurrencyController::ControllerEvent::Callback ChangeHandler(CurrencyDisplayPunch* punch,
                                                             void (CurrencyDisplayPunch::*method)(ACurrencyController*))
{
    return ACurrencyController::ControllerEvent::Callback::Bind(punch, method);
}
} // namespace

void CurrencyDisplayPunch::Punch()
{
    const Engine::Ptr<Engine::Transform> target = Target();
    if (!target)
        return;
    KillPunch();
    // At rest now (a running punch was just completed): this pose is the one to come back to.
    InitialLocalPosition = target->localPosition();
    InitialLocalRotation = target->localRotation();
    const float angle = PunchPositionAngle.RandomValue();
    // Turns straight up by the negated angle. An angle of -30 gives a turn of +30 degrees and the
    // direction (-0.5, 0.87), up and to the left; with a strength of 0.1 the push is about (-0.05,
    // 0.087).
    const Engine::Vector3 direction = Engine::Quaternion::Euler(0.0f, 0.0f, -angle) * Engine::Vector3::up();
    _shakeTweener = Engine::Tweens::NewSequence();
    _shakeTweener->Append(Engine::Tweens::DOPunchRotation(target, PunchRotationAngle, PunchRotationDuration,
                                                          PunchRotationVibrato, PunchRotationElasticity));
    // Join starts the push together with the rotation instead of after it, so with the default
    // durations the sequence lasts 0.3 seconds, not 0.5.
    _shakeTweener->Join(ExtensionMethods::TweenShortcutExtensions::TweenBlendablePunchPosition(
        target, direction * PunchPositionStrength, PunchPositionDuration, PunchPositionVibrato,
        PunchPositionElasticity));
}

void CurrencyDisplayPunch::Awake()
{
    if (const Engine::Ptr<Engine::Transform> target = Target())
    {
        InitialLocalPosition = target->localPosition();
        InitialLocalRotation = target->localRotation();
    }
    Listen();
}

void CurrencyDisplayPunch::OnEnable()
{
    // A controller found in Awake is still held here, also after a disable and enable, so no
    // second listener is added.
    if (!_currencyController.lock())
        Listen();
}

void CurrencyDisplayPunch::OnDisable()
{
    // Ended before the pose is restored, since a live tween would go on writing over it.
    KillPunch();
    if (const Engine::Ptr<Engine::Transform> target = Target())
    {
        target->SetLocalPosition(InitialLocalPosition);
        target->SetLocalRotation(InitialLocalRotation);
    }
}

void CurrencyDisplayPunch::OnDestroy() { StopListening(); }

void CurrencyDisplayPunch::OnCurrencyChange(ACurrencyController* controller)
{
    static_cast<void>(controller);
    Punch();
}

void CurrencyDisplayPunch::Listen()
{
    const Engine::Ptr<ACurrencyController> controller = GetComponent<ACurrencyController>();
    if (!Engine::IsAlive(controller))
        return;
    controller->OnCurrencyChange().AddListener(ChangeHandler(this, &CurrencyDisplayPunch::OnCurrencyChange));
    _currencyController = controller;
}

void CurrencyDisplayPunch::StopListening()
{
    if (const Engine::Ptr<ACurrencyController> controller = _currencyController.lock())
        controller->OnCurrencyChange().RemoveListener(ChangeHandler(this, &CurrencyDisplayPunch::OnCurrencyChange));
    _currencyController.reset();
}

// Falls back to the component's own transform, and gives null when that is gone too; callers then
// skip the pose work.
Engine::Ptr<Engine::Transform> CurrencyDisplayPunch::Target() const
{
    Engine::Ptr<Engine::Transform> target = Engine::IsAlive(AnimatedTransform) ? AnimatedTransform : transform();
    return Engine::IsAlive(target) ? target : nullptr;
}

// Completes instead of merely stopping, so the transform is left at the punch's end pose and not
// halfway through a swing.
void CurrencyDisplayPunch::KillPunch()
{
    if (_shakeTweener)
        _shakeTweener->Kill(true);
    _shakeTweener.reset();
}

} // namespace Vesk::CurrencySystem::View
