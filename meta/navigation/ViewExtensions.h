#pragma once

#include <string>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "currency/overlay/ACurrencyOverlay.h"
#include "meta/api/IViewExtensions.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "view/screens/ScreenChangingData.h"

namespace Vesk::View
{
class EventBehaviour;
class ParentViewBehaviour;
class ScreenDefinition;
class ScreenManager;
} // namespace Vesk::View

namespace Vesk::View::Utils
{
class LoadingOverlayController;
} // namespace Vesk::View::Utils

namespace Cogfront
{
class NavigationScreenDefinition;
class ShopPanelController;
} // namespace Cogfront

namespace Cogfront::Entities::Navigation
{
class NavigationController;
} // namespace Cogfront::Entities::Navigation

namespace Cogfront::Entities::View::Window::Scripts
{

/// The frame around the menus: puts its views on the window layers, shows the navigation bar on its screens,
/// follows the navigation screens' locks, hides the level's top panel at start and passes currency and
/// loading-overlay requests on. Registered under its own class and, through a view of it, under `IViewExtensions`.
class ViewExtensions : public Vesk::Loader::ALoadableServiceManager<ViewExtensions>, public Engine::IAssetFieldReader
{
public:
    using CurrencyList = Vesk::CurrencySystem::Overlay::ACurrencyOverlay::CurrencyList;

    ViewExtensions();
    ~ViewExtensions() override;

    std::vector<Engine::Weak<Vesk::View::EventBehaviour>> m_TopUIElements;
    std::vector<Engine::Weak<Vesk::View::EventBehaviour>> m_BottomUIElements;
    Engine::Weak<Vesk::CurrencySystem::Overlay::ACurrencyOverlay> m_CurrencyOverlay;
    Engine::Weak<Vesk::View::Utils::LoadingOverlayController> m_LoadingOverlay;
    Engine::Weak<Navigation::NavigationController> m_NavigationController;
    /// The screens on which the navigation bar shows.
    std::vector<Engine::Ptr<Vesk::View::ScreenDefinition>> m_ScreensWithNavigation;
    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_LevelTopPanelToggle;

    /// Reads "_ScreensWithNavigation" (references to screen assets; empty entries left out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// To the currency overlay, when there is one.
    void SetRequiredCurrencies(const CurrencyList* currencies);
    void WillRequireCurrencies(const CurrencyList* currencies);
    /// To the loading overlay, when there is one (it counts the requests).
    void ShowLoadingOverlay();
    void HideLoadingOverlay();
    /// Keeps the shop panel; one registered already is logged and replaced.
    void RegisterShopView(const Engine::Ptr<::Cogfront::ShopPanelController>& controller);
    /// The registered shop panel, or none.
    Engine::Ptr<::Cogfront::ShopPanelController> ShopPanelController() const { return _shopPanelController.lock(); }

    /// The level's top-panel toggle, or none.
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> LevelTopPanelToggle() const;

    void RegisterService() override;
    void UnregisterService() override;

protected:
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    void PopulateDependencies(DependencySet& dependencies) override;
    void OnDestroy() override;

private:
    void OnScreenManagerRegistered(Engine::Ptr<Vesk::View::ScreenManager> screenManager);
    void OnScreenStartChanging(Vesk::View::ScreenChangingData data);
    void ShowNavigationOn(const std::string& screenID) const;

    std::vector<Engine::Ptr<NavigationScreenDefinition>> _navigationScreens;
    Engine::Weak<Vesk::View::ScreenManager> _screenManager;
    Engine::Weak<::Cogfront::ShopPanelController> _shopPanelController;
    Engine::Ptr<IViewExtensions> _view;
    Engine::Signal<Vesk::View::ScreenChangingData>::Callback _onScreenStartChanging;
};

} // namespace Cogfront::Entities::View::Window::Scripts
