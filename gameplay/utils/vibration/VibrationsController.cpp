/*
 * Keeps a toggle and the vibration switch in step: Start copies the switch into the toggle and
 * then listens, and each later change goes through OnToggleChanged to Vibrator.
 */
#include "gameplay/utils/vibration/VibrationsController.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/utils/vibration/Vibrator.h"

namespace Cogfront
{

Engine::Signal<bool>::Callback VibrationsController::Listener()
{
    return Engine::Signal<bool>::Callback::BindWeak(SharedAs<VibrationsController>(),
                                                    &VibrationsController::OnToggleChanged);
}

void VibrationsController::Start()
{
    const Engine::Ptr<Engine::Toggle> toggle = m_VibrationsToggle.lock();
    if (!Engine::IsAlive(toggle))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<VibrationsController>() + "No vibrations toggle set", this);
        return;
    }
    toggle->SetIsOnWithoutNotify(Vibrator::VibrationsEnabled());
    toggle->onValueChanged().AddListener(Listener());
    // Kept apart from the public field, so OnDestroy stops listening to this toggle even if the
    // field has changed since.
    _listenedToggle = toggle;
}

void VibrationsController::OnDestroy()
{
    if (const Engine::Ptr<Engine::Toggle> toggle = _listenedToggle.lock())
        toggle->onValueChanged().RemoveListener(Listener());
    _listenedToggle.reset();
}

void VibrationsController::OnToggleChanged(bool state)
{
    // Stored first: the unforced pulse below reads the switch and would be dropped while it is
    // still off.
    Vibrator::SetVibrationsEnabled(state);
    if (state)
        Vibrator::AndroidVibrate(AndroidVibrationLength::Long, AndroidVibrationIntensity::Medium, false, false);
}

} // namespace Cogfront
