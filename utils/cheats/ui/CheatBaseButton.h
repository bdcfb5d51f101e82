#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/ui/Button.h"

#include <utility>

namespace Vesk::Debugging::Cheats::UI
{

/// A button of the cheats panel: a click raises `OnButtonClickedEvent`, then `HandleButtonOnClicked`.
class CheatBaseButton : public Engine::MonoBehaviour
{
public:
    /// The button listened to (editor-set "_Button").
    const Engine::Weak<Engine::Button>& Button() const { return m_Button; }
    /// Sets `Button`.
    void SetButton(Engine::Weak<Engine::Button> value) { m_Button = std::move(value); }
    /// Raised with this component on each click.
    Engine::Signal<Engine::Ptr<CheatBaseButton>> OnButtonClickedEvent;

protected:
    /// Listens to the button.
    void Start() override;
    /// Stops listening, when the button is still there.
    void OnDestroy() override;
    /// What a subclass does on a click (nothing here).
    virtual void HandleButtonOnClicked() {}

private:
    void OnClicked();
    Engine::Weak<Engine::Button> m_Button;
};

/// The panel's close button.
class CheatCloseButton : public CheatBaseButton
{
};

/// The button that refreshes the shown values.
class CheatsRefreshValuesButton : public CheatBaseButton
{
};

} // namespace Vesk::Debugging::Cheats::UI
