#pragma once

#include "meta/api/SoundManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Slider;
class Toggle;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

/// A volume control: a slider and an on/off toggle for one volume of the sound manager, and a muted display; every
/// change anywhere moves the slider and the display of each control of the same volume.
class VolumeController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    using VolumeType = ::Entities::Audio::VolumeType;

    void SetVolumeType(VolumeType type) { m_VolumeType = type; }
    void SetVolumeSlider(Engine::Ptr<Engine::Slider> slider) { m_VolumeSlider = std::move(slider); }
    void SetEnabledToggle(Engine::Ptr<Engine::Toggle> toggle) { m_EnabledToggle = std::move(toggle); }
    void SetMutedToggle(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_MutedToggle = std::move(toggle);
    }

    /// Reads "_VolumeType".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSliderMoved(float value);
    void OnEnabledToggleChanged(bool on);
    void OnVolumeChanged(VolumeType type, float value);
    void UpdateMutedDisplay();

    VolumeType m_VolumeType = VolumeType::Music;
    Engine::Ptr<Engine::Slider> m_VolumeSlider;
    Engine::Ptr<Engine::Toggle> m_EnabledToggle;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_MutedToggle;
    Engine::Weak<SoundManager> _soundManager;
    Engine::Signal<float>::Callback _onSliderMoved;
    Engine::Signal<bool>::Callback _onEnabledToggleChanged;
    Engine::Signal<VolumeType, float>::Callback _onVolumeChanged;
};

} // namespace Cogfront
