/*
 * Ties the objects of the menu frame to the services around them. LoadRoutine hands the views to
 * the window manager, initializes the navigation screens and asks for the screen manager; from
 * then on, the start of each screen change decides whether the navigation bar shows. OnDestroy
 * drops the signal listener and terminates the screens that were initialized. Currency and
 * loading-overlay requests are passed to weakly held overlays and are dropped when the overlay is
 * gone.
 */
#include "meta/navigation/ViewExtensions.h"

#include <algorithm>
#include <memory>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/navigation/NavigationScreenDefinition.h"
#include "meta/navigation/NavigationController.h"
#include "meta/shop/ShopViews.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/Transform.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenDefinitionsProvider.h"
#include "view/screens/ScreenManager.h"
#include "view/utils/LoadingOverlayController.h"
#include "view/views/EventBehaviour.h"
#include "view/views/ParentViewBehaviour.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::Entities::View::Window::Scripts
{

namespace
{
using Vesk::Core::GlobalManager::AGame;
using Vesk::View::ScreenManager;
using Vesk::View::WindowManager;

// What the level sees of the service; holds it weakly, so the registry never keeps a destroyed frame alive.
class ViewExtensionsView final : public Engine::Object, public IViewExtensions
{
public:
    explicit ViewExtensionsView(const Engine::Ptr<ViewExtensions>& owner) : _owner(owner) {}

    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> LevelTopPanelToggle() const override
    {
        // The level may still hold this view after the frame is destroyed; it then gets null
        // instead of a toggle.
        const auto owner = _owner.lock();
        return Engine::IsAlive(owner) ? owner->LevelTopPanelToggle() : nullptr;
    }

private:
    Engine::Weak<ViewExtensions> _owner;
};
} // namespace

ViewExtensions::ViewExtensions()
    : _onScreenStartChanging(
          Engine::Signal<Vesk::View::ScreenChangingData>::Callback::Bind(this, &ViewExtensions::OnScreenStartChanging))
{
}

ViewExtensions::~ViewExtensions() = default;

void ViewExtensions::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReferenceList(fields, "_ScreensWithNavigation", m_ScreensWithNavigation,
                              Engine::AssetLoadContext::EmptyEntries::Drop);
}

void ViewExtensions::RegisterService()
{
    ALoadableServiceManager<ViewExtensions>::RegisterService();
    // Made once and kept, so UnregisterService hands in the very object that was registered here.
    if (!_view)
        _view = std::make_shared<ViewExtensionsView>(SharedAs<ViewExtensions>());
    AGame::RegisterService<IViewExtensions>(_view);
}

void ViewExtensions::UnregisterService()
{
    // Reverse order of RegisterService: the interface goes first, then the class itself.
    if (_view)
        AGame::UnregisterService<IViewExtensions>(_view);
    ALoadableServiceManager<ViewExtensions>::UnregisterService();
}

void ViewExtensions::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager<ViewExtensions>::PopulateDependencies(dependencies);
    // LoadRoutine places the frame's views through the window manager and skips them silently if
    // it is not found, so it is declared as a dependency. The screen manager is not; LoadRoutine
    // waits for it with a callback instead.
    dependencies.insert(typeid(WindowManager));
}

Engine::Task<> ViewExtensions::LoadRoutine(Vesk::Loader::LoadProgressCallback /*progress*/)
{
    Engine::Ptr<WindowManager> windows;
    if (AGame::TryGetService(windows))
    {
        for (const auto& weak : m_TopUIElements)
            if (const auto element = weak.lock(); Engine::IsAlive(element))
                windows->AddViewToTopUI(element->transform(), element, false);
        for (const auto& weak : m_BottomUIElements)
            if (const auto element = weak.lock(); Engine::IsAlive(element))
                windows->AddViewToBottomUI(element->transform(), element, false);
    }
    if (const auto provider = Vesk::View::ScreenDefinitionsProvider::Instance())
    {
        for (const auto& screen : provider->Definitions())
        {
            // Plain screens, which have no lock to follow, fail the cast and are skipped. Only the
            // screens initialized here are kept, so OnDestroy terminates exactly those.
            if (auto navigation = std::dynamic_pointer_cast<NavigationScreenDefinition>(screen))
            {
                navigation->Initialize();
                _navigationScreens.push_back(std::move(navigation));
            }
        }
    }
    AGame::OnServiceWeak<ScreenManager>(AGame::ServiceCallback<ScreenManager>::BindWeak(
        SharedAs<ViewExtensions>(), &ViewExtensions::OnScreenManagerRegistered));
    if (const auto toggle = m_LevelTopPanelToggle.lock(); Engine::IsAlive(toggle))
        toggle->SetState(false, true);
    // Nothing is awaited above; this statement is what makes the function a coroutine that returns
    // a task.
    co_return;
}

void ViewExtensions::OnDestroy()
{
    ALoadableServiceManager<ViewExtensions>::OnDestroy();
    AGame::CancelOnServiceWeak<ScreenManager>(
        AGame::ServiceCallback<ScreenManager>::Bind(this, &ViewExtensions::OnScreenManagerRegistered));
    if (const auto screenManager = _screenManager.lock())
        screenManager->OnScreenStartChangingSignal().RemoveListener(_onScreenStartChanging);
    // Pairs with Initialize in LoadRoutine. Clearing the list afterwards keeps a repeated call
    // from terminating a screen twice.
    for (const auto& screen : _navigationScreens)
        screen->Terminate();
    _navigationScreens.clear();
}

void ViewExtensions::OnScreenManagerRegistered(Engine::Ptr<ScreenManager> screenManager)
{
    if (screenManager == nullptr)
        return;
    _screenManager = screenManager;
    // The signal reports only changes that start later, so the screen already open is applied
    // here; otherwise the bar would keep its old state until the next change.
    ShowNavigationOn(screenManager->CurrentScreenID().value_or(std::string()));
    screenManager->OnScreenStartChangingSignal().AddListener(_onScreenStartChanging);
}

// Takes the ID of the screen being opened, so the bar appears or disappears as the change starts,
// not when it is done.
void ViewExtensions::OnScreenStartChanging(Vesk::View::ScreenChangingData data) { ShowNavigationOn(data.NewScreenID); }

void ViewExtensions::ShowNavigationOn(const std::string& screenID) const
{
    const auto navigation = m_NavigationController.lock();
    if (!Engine::IsAlive(navigation))
        return;
    // Screens are compared by ID and one match is enough: with menu, shop and talents listed,
    // "shop" shows the bar and "level" hides it. ReadFields drops empty entries, but the list is
    // public and may be filled elsewhere, hence the null test.
    navigation->SetVisibility(std::ranges::any_of(m_ScreensWithNavigation, [&screenID](const auto& screen) {
        return screen != nullptr && screen->ID() == screenID;
    }));
}

void ViewExtensions::SetRequiredCurrencies(const CurrencyList* currencies)
{
    if (const auto overlay = m_CurrencyOverlay.lock(); Engine::IsAlive(overlay))
        overlay->SetDisplayedCurrencies(currencies);
}

void ViewExtensions::WillRequireCurrencies(const CurrencyList* currencies)
{
    if (const auto overlay = m_CurrencyOverlay.lock(); Engine::IsAlive(overlay))
        overlay->WillRequireCurrencies(currencies);
}

void ViewExtensions::ShowLoadingOverlay()
{
    if (const auto overlay = m_LoadingOverlay.lock(); Engine::IsAlive(overlay))
        overlay->ShowLoadingOverlay();
}

void ViewExtensions::HideLoadingOverlay()
{
    if (const auto overlay = m_LoadingOverlay.lock(); Engine::IsAlive(overlay))
        overlay->HideLoadingOverlay();
}

void ViewExtensions::RegisterShopView(const Engine::Ptr<::Cogfront::ShopPanelController>& controller)
{
    // Only a panel that is still alive counts, so a new panel may follow a destroyed one without
    // an error. Registering the same live panel twice is logged too.
    if (Engine::IsAlive(_shopPanelController.lock()))
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ViewExtensions>() + "There already is ShopView registered");
    _shopPanelController = controller;
}

Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> ViewExtensions::LevelTopPanelToggle() const
{
    return m_LevelTopPanelToggle.lock();
}

} // namespace Cogfront::Entities::View::Window::Scripts
