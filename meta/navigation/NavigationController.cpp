/*
 * Keeps one bar button highlighted for the active screen and turns taps on unlocked buttons into
 * screen changes. Awake asks for the screen manager; once that arrives, the default screen is
 * highlighted at once and later changes come in through the manager's signal. Both the signal and
 * the delayed call after a tap go through SetCurrentScreen, which reads the manager's active
 * screen, and from there to SetScreen. Manager, root and buttons are held weakly, so they are
 * locked before use.
 */
#include "meta/navigation/NavigationController.h"

#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/globalmanager/AGame.h"
#include "gameplay/navigation/NavigationScreenDefinition.h"
#include "meta/navigation/NavigationButton.h"
#include "platform/scene/GameObject.h"
#include "view/screens/IScreenDetail.h"
#include "view/screens/ScreenManager.h"

namespace Cogfront::Entities::Navigation
{

namespace
{
using Vesk::Core::GlobalManager::AGame;
using Vesk::View::IScreenDefinition;
using Vesk::View::ScreenManager;

// Two frames after a tap, the highlight shows the screen the change reached (also when it was refused).
constexpr int kHighlightDelayFrames = 2;

bool SameScreen(const Engine::Ptr<NavigationScreenDefinition>& definition, const Engine::Ptr<IScreenDefinition>& screen)
{
    // Casting to `const void*` with dynamic_cast gives the address of the whole object, so
    // pointers to different base classes of one screen compare equal. Null matches nothing, not
    // even another null.
    return definition != nullptr && screen != nullptr &&
           dynamic_cast<const void*>(definition.get()) == dynamic_cast<const void*>(screen.get());
}
} // namespace

NavigationController::NavigationController()
    : _onScreenChanged(
          Engine::Signal<Engine::Ptr<IScreenDefinition>>::Callback::Bind(this, &NavigationController::OnScreenChanged)),
      _onButtonClicked(
          Engine::Signal<Engine::Ptr<NavigationButton>>::Callback::Bind(this, &NavigationController::OnButtonClicked))
{
}

NavigationController::~NavigationController() = default;

void NavigationController::Awake()
{
    AGame::OnServiceWeak<ScreenManager>(AGame::ServiceCallback<ScreenManager>::BindWeak(
        SharedAs<NavigationController>(), &NavigationController::OnScreenManagerRegistered));
    for (const auto& button : LiveButtons())
        button->ButtonClicked().AddListener(_onButtonClicked);
}

void NavigationController::OnDestroy()
{
    AGame::CancelOnServiceWeak<ScreenManager>(
        AGame::ServiceCallback<ScreenManager>::Bind(this, &NavigationController::OnScreenManagerRegistered));
    // A manager that has already left the registry is not touched, even if the weak pointer can
    // still be locked.
    if (const auto screenManager = _screenManager.lock(); screenManager && AGame::IsServiceRegistered<ScreenManager>())
        screenManager->OnScreenChangedSignal().RemoveListener(_onScreenChanged);
    for (const auto& button : LiveButtons())
        button->ButtonClicked().RemoveListener(_onButtonClicked);
}

void NavigationController::OnScreenManagerRegistered(Engine::Ptr<ScreenManager> screenManager)
{
    if (screenManager == nullptr)
        return;
    _screenManager = screenManager;
    screenManager->OnScreenChangedSignal().AddListener(_onScreenChanged);
    // Immediate, as there is no earlier highlight to animate away from. Without a default screen
    // no button matches and the looks stay as they are.
    SetScreen(m_DefaultScreen, true);
}

// Returns strong pointers, so the buttons stay in memory while a caller loops. They keep the order
// of m_Buttons, which decides the first match in TryGetScreenButton.
std::vector<Engine::Ptr<NavigationButton>> NavigationController::LiveButtons() const
{
    std::vector<Engine::Ptr<NavigationButton>> buttons;
    for (const auto& weak : m_Buttons)
        if (auto button = weak.lock(); Engine::IsAlive(button))
            buttons.push_back(std::move(button));
    return buttons;
}

void NavigationController::SetScreen(const Engine::Ptr<IScreenDefinition>& screen, bool immediate)
{
    Engine::Ptr<NavigationButton> found;
    // Looked up before anything is changed: without this test, opening a screen that has no button
    // would switch every highlight off.
    if (!TryGetScreenButton(screen, found))
        return;
    for (const auto& button : LiveButtons())
        button->SetHighlighted(SameScreen(button->ScreenDefinition(), screen), immediate);
}

void NavigationController::SetCurrentScreen(bool immediate)
{
    const auto screenManager = _screenManager.lock();
    if (!Engine::IsAlive(screenManager) || screenManager->ActiveScreen() == nullptr)
        return;
    SetScreen(screenManager->ActiveScreen()->ScreenDefinition(), immediate);
}

bool NavigationController::TryGetScreenButton(const Engine::Ptr<IScreenDefinition>& screen,
                                              Engine::Ptr<NavigationButton>& button) const
{
    for (const auto& candidate : LiveButtons())
    {
        if (SameScreen(candidate->ScreenDefinition(), screen))
        {
            button = candidate;
            return true;
        }
    }
    button = nullptr;
    return false;
}

void NavigationController::SetVisibility(bool visible)
{
    if (const auto root = m_Root.lock(); Engine::IsAlive(root))
        root->SetActive(visible);
}

void NavigationController::OnScreenChanged(Engine::Ptr<IScreenDefinition> /*screen*/) { SetCurrentScreen(false); }

void NavigationController::OnButtonClicked(Engine::Ptr<NavigationButton> button)
{
    // A tap on the highlighted button ends here, so the active screen is not opened again.
    if (!Engine::IsAlive(button) || button->Selected())
        return;
    const auto& screen = button->ScreenDefinition();
    if (screen == nullptr || !screen->UnlockState())
        return;
    const auto screenManager = _screenManager.lock();
    if (!Engine::IsAlive(screenManager))
        return;
    // If the change takes longer than the delayed call below, that call finds the old screen still
    // active, and OnScreenChanged moves the highlight later.
    screenManager->ChangeScreen(screen);
    // Weak, so the pending call does not keep a bar alive that is destroyed within those frames.
    const Engine::Weak<NavigationController> self = SharedAs<NavigationController>();
    Vesk::Core::ExtensionMethods::MonoBehaviourExtensions::InvokeInFrames(
        SharedAs<NavigationController>(),
        [self] {
            if (const auto controller = self.lock(); Engine::IsAlive(controller))
                controller->SetCurrentScreen(false);
        },
        kHighlightDelayFrames);
}

} // namespace Cogfront::Entities::Navigation
