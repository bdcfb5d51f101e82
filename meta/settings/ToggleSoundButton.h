#pragma once

#include "meta/api/SoundManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront::Entities::View::Window::Scripts::Settings
{

/// Which volumes a sound switch mutes.
enum class MuteOptions : int
{
    MuteAll = 0,
    MuteMusic = 1,
    MuteEffects = 2,
};

/// A sound switch: a click mutes or restores its volumes (each on its own state), and the switch shows whether its
/// watched volume (music, or the effects for the other options) is audible.
class ToggleSoundButton : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    using VolumeType = SoundManager::VolumeType;

    void SetSoundToggle(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_SoundToggle = std::move(toggle);
    }
    void SetMuteOption(MuteOptions option) { m_MuteOption = option; }

    /// Reads "_MuteOption".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    VolumeType WatchedType() const;
    void OnVolumeChanged(VolumeType type, float volume);
    void OnClicked();
    void ToggleVolume(SoundManager& sounds, VolumeType type);

    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_SoundToggle;
    MuteOptions m_MuteOption = MuteOptions::MuteAll;
    Engine::Weak<Engine::Button> _button;
    Engine::Weak<SoundManager> _soundManager;
    Engine::Signal<>::Callback _onClicked;
    Engine::Signal<VolumeType, float>::Callback _onVolumeChanged;
};

} // namespace Cogfront::Entities::View::Window::Scripts::Settings

template <> struct Engine::EnumRange<Cogfront::Entities::View::Window::Scripts::Settings::MuteOptions>
{
    static constexpr auto First = Cogfront::Entities::View::Window::Scripts::Settings::MuteOptions::MuteAll,
                          Last = Cogfront::Entities::View::Window::Scripts::Settings::MuteOptions::MuteEffects;
};
