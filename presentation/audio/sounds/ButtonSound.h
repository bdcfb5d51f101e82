#pragma once

#include "platform/ui/Button.h"
#include "presentation/audio/sounds/PlayGroupSound.h"

namespace Vesk::Sounds
{

/// The group sound of the button on its object, listened to while enabled.
class ButtonSound : public PlayGroupSound
{
public:
    /// The button found when the component was created.
    const Engine::Ptr<Engine::Button>& Button() const { return _button; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Would play through the absent backend.
    void OnButtonClicked() {}

    Engine::Ptr<Engine::Button> _button;
    Engine::Signal<>::Callback _onClicked = Engine::Signal<>::Callback::Bind(this, &ButtonSound::OnButtonClicked);
};

} // namespace Vesk::Sounds
