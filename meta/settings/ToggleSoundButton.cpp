/*
 * Turns button clicks into volume changes, and volume changes into what the switch shows. A click
 * never sets the toggle itself: it writes to the sound manager, whose volume signal comes back and
 * updates the toggle, so changes made elsewhere show up as well. Awake must run first, since it
 * finds the button and manager and builds the callbacks that enabling adds and disabling removes.
 */
#include "meta/settings/ToggleSoundButton.h"

#include "core/globalmanager/AGame.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront::Entities::View::Window::Scripts::Settings
{

void ToggleSoundButton::Awake()
{
    _button = gameObject()->GetComponent<Engine::Button>();
    _soundManager = Vesk::Core::GlobalManager::AGame::Service<SoundManager>();
    const auto self = SharedAs<ToggleSoundButton>();
    // Weak binding keeps the callbacks from owning the switch.
    _onClicked = Engine::Signal<>::Callback::BindWeak(self, &ToggleSoundButton::OnClicked);
    _onVolumeChanged = Engine::Signal<VolumeType, float>::Callback::BindWeak(self, &ToggleSoundButton::OnVolumeChanged);
}

void ToggleSoundButton::OnEnable()
{
    const auto sounds = _soundManager.lock();
    if (Engine::IsAlive(sounds))
        sounds->VolumeChangedSignal().AddListener(_onVolumeChanged);
    if (const auto button = _button.lock(); Engine::IsAlive(button))
        button->onClick().AddListener(_onClicked);
    // Read afresh on each enable, as volume changes made while the switch was disabled went
    // unheard.
    if (Engine::IsAlive(sounds) && m_SoundToggle != nullptr)
        m_SoundToggle->SetState(!sounds->IsMuted(WatchedType()));
}

void ToggleSoundButton::OnDisable()
{
    if (const auto sounds = _soundManager.lock())
        sounds->VolumeChangedSignal().RemoveListener(_onVolumeChanged);
    if (const auto button = _button.lock())
        button->onClick().RemoveListener(_onClicked);
}

ToggleSoundButton::VolumeType ToggleSoundButton::WatchedType() const
{
    return m_MuteOption == MuteOptions::MuteMusic ? VolumeType::Music : VolumeType::Effects;
}

void ToggleSoundButton::OnVolumeChanged(VolumeType type, float volume)
{
    const bool relevant = m_MuteOption == MuteOptions::MuteAll ||
                          (type == VolumeType::Music && m_MuteOption == MuteOptions::MuteMusic) ||
                          (type == VolumeType::Effects && m_MuteOption == MuteOptions::MuteEffects);
    if (relevant && m_SoundToggle != nullptr)
        m_SoundToggle->SetState(volume > 0.0f);
}

void ToggleSoundButton::OnClicked()
{
    const auto sounds = _soundManager.lock();
    if (!Engine::IsAlive(sounds))
        return;
    // For MuteAll the effects go second, so their signal, the watched one, is the last to set the
    // toggle.
    if (m_MuteOption == MuteOptions::MuteAll || m_MuteOption == MuteOptions::MuteMusic)
        ToggleVolume(*sounds, VolumeType::Music);
    if (m_MuteOption == MuteOptions::MuteAll || m_MuteOption == MuteOptions::MuteEffects)
        ToggleVolume(*sounds, VolumeType::Effects);
}

void ToggleSoundButton::ToggleVolume(SoundManager& sounds, VolumeType type)
{
    // Unmuting goes to full volume, not to the earlier level: 0.4 becomes 0 on one click and 1 on
    // the next.
    sounds.SetVolume(type, sounds.IsMuted(type) ? 1.0f : 0.0f);
}

void ToggleSoundButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_MuteOption", m_MuteOption);
}

} // namespace Cogfront::Entities::View::Window::Scripts::Settings
