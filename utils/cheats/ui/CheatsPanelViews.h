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

namespace Vesk::Debugging::Cheats::UI
{

class CheatPathView;
class CheatsSearchBarController;
class CheatsSelectionController;

/// The panel.
class CheatsPanelView : public Engine::MonoBehaviour
{
public:
    Engine::Weak<Engine::Transform> m_ContentTransform;
    Engine::Weak<Engine::CanvasScaler> m_CanvasScaler;
    Engine::Weak<Engine::CanvasGroup> m_PanelCanvasGroup;
    Engine::Weak<CheatPathView> m_CheatPathView;
    Engine::Weak<Engine::Button> m_ClickBlocker;
    Engine::Weak<Engine::Transform> m_OptionsContainer;
    Engine::Weak<CheatsSelectionController> m_CheatsSelectionController;
    Engine::Weak<CheatsSearchBarController> m_SearchBarController;
    bool m_HideOnBkgClick = true;
};

/// The search bar.
class CheatsSearchBarController : public Engine::MonoBehaviour
{
public:
    Engine::Weak<Engine::InputField> m_InputField;
    Engine::Weak<Engine::Button> m_ClearButton;
};

/// The selection controls.
class CheatsSelectionController : public Engine::MonoBehaviour
{
public:
    Engine::Weak<CheatsBaseToggle> m_EditModeToggle;
    Engine::Weak<CheatsBaseToggle> m_ViewToggle;
    Engine::Weak<CheatBaseButton> m_ClearButton;
};

/// The panel's scale control.
class CheatsUIScaleController : public Engine::MonoBehaviour
{
public:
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
    Engine::Weak<Engine::Text> m_Title;
    Engine::Weak<Engine::Button> m_Button;
};

/// The category path.
class CheatPathView : public Engine::MonoBehaviour
{
public:
    Engine::Weak<CheatCategoryPathDisplay> m_PathButtonPrefab;
    Engine::Weak<Engine::Transform> m_RootPathTransform;
};

} // namespace Vesk::Debugging::Cheats::UI
