#pragma once

#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class GameObject;
} // namespace Engine

namespace Vesk::View
{
class IScreenDefinition;
class ScreenManager;
} // namespace Vesk::View

namespace Cogfront
{
class NavigationScreenDefinition;
} // namespace Cogfront

namespace Cogfront::Entities::Navigation
{

class NavigationButton;

/// The navigation bar: highlights the button of the active screen and changes the screen from unlocked buttons.
class NavigationController : public Engine::MonoBehaviour
{
public:
    NavigationController();
    ~NavigationController() override;

    /// The bar's root object.
    Engine::Weak<Engine::GameObject> m_Root;
    /// Highlighted when the bar starts.
    Engine::Ptr<NavigationScreenDefinition> m_DefaultScreen;
    std::vector<Engine::Weak<NavigationButton>> m_Buttons;

    /// Activates or deactivates the root.
    void SetVisibility(bool visible);
    /// Highlights the button of `screen` and no other; nothing when no button opens it.
    void SetScreen(const Engine::Ptr<Vesk::View::IScreenDefinition>& screen, bool immediate);
    /// Highlights the button of the active screen, when there is one.
    void SetCurrentScreen(bool immediate);
    /// The first button that opens `screen`.
    bool TryGetScreenButton(const Engine::Ptr<Vesk::View::IScreenDefinition>& screen,
                            Engine::Ptr<NavigationButton>& button) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnScreenManagerRegistered(Engine::Ptr<Vesk::View::ScreenManager> screenManager);
    void OnScreenChanged(Engine::Ptr<Vesk::View::IScreenDefinition> screen);
    void OnButtonClicked(Engine::Ptr<NavigationButton> button);
    std::vector<Engine::Ptr<NavigationButton>> LiveButtons() const;

    Engine::Weak<Vesk::View::ScreenManager> _screenManager;
    Engine::Signal<Engine::Ptr<Vesk::View::IScreenDefinition>>::Callback _onScreenChanged;
    Engine::Signal<Engine::Ptr<NavigationButton>>::Callback _onButtonClicked;
};

} // namespace Cogfront::Entities::Navigation
