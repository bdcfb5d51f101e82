#pragma once

// The click-sound components: a button on the same object plays a sound through the game's sound manager.

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Cogfront
{

/// Plays `ClickSound` on each click of the button on its object while enabled; nothing without a sound manager.
class ASoundOnButtonClick : public Engine::MonoBehaviour
{
public:
    /// The name of the sound a click plays.
    virtual std::string ClickSound() const = 0;
    /// Plays the click sound through the sound manager's effect player.
    virtual void OnClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Weak<Engine::Button> _button;
    Engine::Signal<>::Callback _onClicked;
};

/// Plays its authored sound on click.
class SoundOnButtonClick : public ASoundOnButtonClick, public Engine::IAssetFieldReader
{
public:
    std::string ClickSound() const override { return m_SoundName; }
    void SetSoundName(std::string name) { m_SoundName = std::move(name); }

    /// Reads "_SoundName".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::string m_SoundName;
};

/// Plays the interface's click sound.
class UIClickButtonSound : public ASoundOnButtonClick
{
public:
    static constexpr const char* UI_CLICK_SOUND = "SFX_UI_Click";

    std::string ClickSound() const override { return UI_CLICK_SOUND; }
};

/// Plays every one of its sounds at once, in order, on click.
class MultipleSoundsOnButtonClick : public ASoundOnButtonClick, public Engine::IAssetFieldReader
{
public:
    /// Not used: the click plays the override names.
    std::string ClickSound() const override { return {}; }
    void OnClicked() override;
    void SetOverrideClickSoundNames(std::vector<std::string> names) { m_OverrideClickSoundNames = std::move(names); }

    /// Reads "_OverrideClickSoundNames".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<std::string> m_OverrideClickSoundNames;
};

} // namespace Cogfront
