/*
 * Keeps a slider, an on/off toggle and a muted display in step with one volume of the sound
 * manager. Input from the widgets goes to the manager through `SetVolume`, and the manager's
 * change signal comes back through `OnVolumeChanged`. `Awake` fills the widgets and subscribes,
 * `OnDestroy` unsubscribes, and the manager is held weakly in between.
 */
#include "meta/sound/VolumeController.h"

#include "core/globalmanager/AGame.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

void VolumeController::Awake()
{
    // The volume type and the widgets are used here once to fill and subscribe, so they must be
    // set before the object wakes. Without a sound manager nothing is subscribed.
    const auto sounds = Vesk::Core::GlobalManager::AGame::Service<SoundManager>();
    if (!Engine::IsAlive(sounds))
        return;
    _soundManager = sounds;
    const auto self = SharedAs<VolumeController>();
    if (m_VolumeSlider != nullptr)
    {
        // Shows the current volume without writing it back to the manager.
        m_VolumeSlider->SetValueWithoutNotify(sounds->GetVolume(m_VolumeType));
        _onSliderMoved = Engine::Signal<float>::Callback::BindWeak(self, &VolumeController::OnSliderMoved);
        m_VolumeSlider->onValueChanged().AddListener(_onSliderMoved);
    }
    if (m_EnabledToggle != nullptr)
    {
        m_EnabledToggle->SetIsOnWithoutNotify(!sounds->IsMuted(m_VolumeType));
        _onEnabledToggleChanged =
            Engine::Signal<bool>::Callback::BindWeak(self, &VolumeController::OnEnabledToggleChanged);
        m_EnabledToggle->onValueChanged().AddListener(_onEnabledToggleChanged);
    }
    _onVolumeChanged = Engine::Signal<VolumeType, float>::Callback::BindWeak(self, &VolumeController::OnVolumeChanged);
    sounds->VolumeChangedSignal().AddListener(_onVolumeChanged);
    UpdateMutedDisplay();
}

void VolumeController::OnDestroy()
{
    if (m_VolumeSlider != nullptr)
        m_VolumeSlider->onValueChanged().RemoveListener(_onSliderMoved);
    if (m_EnabledToggle != nullptr)
        m_EnabledToggle->onValueChanged().RemoveListener(_onEnabledToggleChanged);
    if (const auto sounds = _soundManager.lock())
        sounds->VolumeChangedSignal().RemoveListener(_onVolumeChanged);
}

void VolumeController::OnSliderMoved(float value)
{
    if (const auto sounds = _soundManager.lock())
        sounds->SetVolume(m_VolumeType, value);
    UpdateMutedDisplay();
}

void VolumeController::OnEnabledToggleChanged(bool on)
{
    // Switching on sets full volume, not the earlier one: effects at 0.5, switched off and on
    // again, end at 1.
    if (const auto sounds = _soundManager.lock())
        sounds->SetVolume(m_VolumeType, on ? 1.0f : 0.0f);
    if (m_MutedToggle != nullptr)
        m_MutedToggle->SetState(!on);
}

void VolumeController::OnVolumeChanged(VolumeType type, float value)
{
    // One signal serves all volume types, so a music control has to skip a change of the effects.
    if (type != m_VolumeType)
        return;
    // Without notification: the slider's own listener would set the volume it is being told about.
    if (m_VolumeSlider != nullptr)
        m_VolumeSlider->SetValueWithoutNotify(value);
    UpdateMutedDisplay();
}

void VolumeController::UpdateMutedDisplay()
{
    if (const auto sounds = _soundManager.lock(); sounds != nullptr && m_MutedToggle != nullptr)
        m_MutedToggle->SetState(sounds->IsMuted(m_VolumeType));
}

void VolumeController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_VolumeType", m_VolumeType);
}

} // namespace Cogfront
