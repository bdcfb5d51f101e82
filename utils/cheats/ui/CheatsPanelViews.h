#pragma once

// The frame of the cheats panel: the panel itself, its search bar, selection and scale controls and the category
// path. They hold their editor-set parts; the panel's content logic is not part of the game.

#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "utils/cheats/ui/CheatBaseButton.h"
#include "utils/cheats/ui/CheatDisplays.h"

#include <utility>

namespace Vesk::Debugging::Cheats::UI
{

class CheatPathView;
class CheatsSearchBarController;
class CheatsSelectionController;

/// The panel.
class CheatsPanelView : public Engine::MonoBehaviour
{
public:
    /// The editor-set "_ContentTransform".
    const Engine::Weak<Engine::Transform>& ContentTransform() const { return m_ContentTransform; }
    /// Sets `ContentTransform`.
    void SetContentTransform(Engine::Weak<Engine::Transform> value) { m_ContentTransform = std::move(value); }
    /// The editor-set "_CanvasScaler".
    const Engine::Weak<Engine::CanvasScaler>& CanvasScaler() const { return m_CanvasScaler; }
    /// Sets `CanvasScaler`.
    void SetCanvasScaler(Engine::Weak<Engine::CanvasScaler> value) { m_CanvasScaler = std::move(value); }
    /// The editor-set "_PanelCanvasGroup".
    const Engine::Weak<Engine::CanvasGroup>& PanelCanvasGroup() const { return m_PanelCanvasGroup; }
    /// Sets `PanelCanvasGroup`.
    void SetPanelCanvasGroup(Engine::Weak<Engine::CanvasGroup> value) { m_PanelCanvasGroup = std::move(value); }
    /// The editor-set "_CheatPathView".
    const Engine::Weak<UI::CheatPathView>& CheatPathView() const { return m_CheatPathView; }
    /// Sets `CheatPathView`.
    void SetCheatPathView(Engine::Weak<UI::CheatPathView> value) { m_CheatPathView = std::move(value); }
    /// The editor-set "_ClickBlocker".
    const Engine::Weak<Engine::Button>& ClickBlocker() const { return m_ClickBlocker; }
    /// Sets `ClickBlocker`.
    void SetClickBlocker(Engine::Weak<Engine::Button> value) { m_ClickBlocker = std::move(value); }
    /// The editor-set "_OptionsContainer".
    const Engine::Weak<Engine::Transform>& OptionsContainer() const { return m_OptionsContainer; }
    /// Sets `OptionsContainer`.
    void SetOptionsContainer(Engine::Weak<Engine::Transform> value) { m_OptionsContainer = std::move(value); }
    /// The editor-set "_CheatsSelectionController".
    const Engine::Weak<UI::CheatsSelectionController>& CheatsSelectionController() const
    {
        return m_CheatsSelectionController;
    }
    /// Sets `CheatsSelectionController`.
    void SetCheatsSelectionController(Engine::Weak<UI::CheatsSelectionController> value)
    {
        m_CheatsSelectionController = std::move(value);
    }
    /// The editor-set "_SearchBarController".
    const Engine::Weak<CheatsSearchBarController>& SearchBarController() const { return m_SearchBarController; }
    /// Sets `SearchBarController`.
    void SetSearchBarController(Engine::Weak<CheatsSearchBarController> value)
    {
        m_SearchBarController = std::move(value);
    }
    /// The editor-set "_HideOnBkgClick".
    bool HideOnBkgClick() const { return m_HideOnBkgClick; }
    /// Sets `HideOnBkgClick`.
    void SetHideOnBkgClick(bool value) { m_HideOnBkgClick = value; }

private:
    Engine::Weak<Engine::Transform> m_ContentTransform;
    Engine::Weak<Engine::CanvasScaler> m_CanvasScaler;
    Engine::Weak<Engine::CanvasGroup> m_PanelCanvasGroup;
    Engine::Weak<UI::CheatPathView> m_CheatPathView;
    Engine::Weak<Engine::Button> m_ClickBlocker;
    Engine::Weak<Engine::Transform> m_OptionsContainer;
    Engine::Weak<UI::CheatsSelectionController> m_CheatsSelectionController;
    Engine::Weak<CheatsSearchBarController> m_SearchBarController;
    bool m_HideOnBkgClick = true;
};

/// The search bar.
class CheatsSearchBarController : public Engine::MonoBehaviour
{
public:
    /// The editor-set "_InputField".
    const Engine::Weak<Engine::InputField>& InputField() const { return m_InputField; }
    /// Sets `InputField`.
    void SetInputField(Engine::Weak<Engine::InputField> value) { m_InputField = std::move(value); }
    /// The editor-set "_ClearButton".
    const Engine::Weak<Engine::Button>& ClearButton() const { return m_ClearButton; }
    /// Sets `ClearButton`.
    void SetClearButton(Engine::Weak<Engine::Button> value) { m_ClearButton = std::move(value); }

private:
    Engine::Weak<Engine::InputField> m_InputField;
    Engine::Weak<Engine::Button> m_ClearButton;
};

/// The selection controls.
class CheatsSelectionController : public Engine::MonoBehaviour
{
public:
    /// The editor-set "_EditModeToggle".
    const Engine::Weak<CheatsBaseToggle>& EditModeToggle() const { return m_EditModeToggle; }
    /// Sets `EditModeToggle`.
    void SetEditModeToggle(Engine::Weak<CheatsBaseToggle> value) { m_EditModeToggle = std::move(value); }
    /// The editor-set "_ViewToggle".
    const Engine::Weak<CheatsBaseToggle>& ViewToggle() const { return m_ViewToggle; }
    /// Sets `ViewToggle`.
    void SetViewToggle(Engine::Weak<CheatsBaseToggle> value) { m_ViewToggle = std::move(value); }
    /// The editor-set "_ClearButton".
    const Engine::Weak<CheatBaseButton>& ClearButton() const { return m_ClearButton; }
    /// Sets `ClearButton`.
    void SetClearButton(Engine::Weak<CheatBaseButton> value) { m_ClearButton = std::move(value); }

private:
    Engine::Weak<CheatsBaseToggle> m_EditModeToggle;
    Engine::Weak<CheatsBaseToggle> m_ViewToggle;
    Engine::Weak<CheatBaseButton> m_ClearButton;
};

/// The panel's scale control.
class CheatsUIScaleController : public Engine::MonoBehaviour
{
public:
    /// The editor-set "_NumberDisplay".
    const Engine::Weak<CheatsNumberDisplay>& NumberDisplay() const { return m_NumberDisplay; }
    /// Sets `NumberDisplay`.
    void SetNumberDisplay(Engine::Weak<CheatsNumberDisplay> value) { m_NumberDisplay = std::move(value); }

private:
    Engine::Weak<CheatsNumberDisplay> m_NumberDisplay;
};

/// Puts the panel's scale back.
class CheatsUIScaleResetButton : public Engine::MonoBehaviour
{
};

/// One step of the category path.
class CheatCategoryPathDisplay : public Engine::MonoBehaviour
{
public:
    /// The editor-set "_Title".
    const Engine::Weak<Engine::Text>& Title() const { return m_Title; }
    /// Sets `Title`.
    void SetTitle(Engine::Weak<Engine::Text> value) { m_Title = std::move(value); }
    /// The editor-set "_Button".
    const Engine::Weak<Engine::Button>& Button() const { return m_Button; }
    /// Sets `Button`.
    void SetButton(Engine::Weak<Engine::Button> value) { m_Button = std::move(value); }

private:
    Engine::Weak<Engine::Text> m_Title;
    Engine::Weak<Engine::Button> m_Button;
};

/// The category path.
class CheatPathView : public Engine::MonoBehaviour
{
public:
    /// The editor-set "_PathButtonPrefab".
    const Engine::Weak<CheatCategoryPathDisplay>& PathButtonPrefab() const { return m_PathButtonPrefab; }
    /// Sets `PathButtonPrefab`.
    void SetPathButtonPrefab(Engine::Weak<CheatCategoryPathDisplay> value) { m_PathButtonPrefab = std::move(value); }
    /// The editor-set "_RootPathTransform".
    const Engine::Weak<Engine::Transform>& RootPathTransform() const { return m_RootPathTransform; }
    /// Sets `RootPathTransform`.
    void SetRootPathTransform(Engine::Weak<Engine::Transform> value) { m_RootPathTransform = std::move(value); }

private:
    Engine::Weak<CheatCategoryPathDisplay> m_PathButtonPrefab;
    Engine::Weak<Engine::Transform> m_RootPathTransform;
};

} // namespace Vesk::Debugging::Cheats::UI
