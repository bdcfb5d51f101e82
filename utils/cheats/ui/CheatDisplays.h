#pragma once

// The element displays of the cheats panel: titled, selectable rows for values, categories and methods. They hold
// their editor-set parts; filling them is the panel's content logic.

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/layout/LayoutElement.h"
#include "utils/cheats/ui/CheatsBaseToggle.h"
#include "utils/cheats/ui/NumberInputs.h"
#include "utils/cheats/ui/Spinner.h"

#include <vector>

namespace Vesk::Debugging::Cheats::UI
{

/// A titled row with a background.
class CheatDisplayBase : public CheatsBaseToggle
{
public:
    Engine::Weak<Engine::Text> m_Title;
    Engine::Weak<Engine::Image> m_BackgroundImage;
};

/// A row showing a value.
class CheatsValueDisplay : public CheatDisplayBase
{
public:
    Engine::Weak<Engine::Image> m_UpdateProgressImage;
    int m_DisplayUsagePriority = 0;
};

/// A true-or-false value.
class CheatsBoolDisplay : public CheatsValueDisplay
{
public:
    Engine::Weak<Engine::Toggle> m_Toggle;
};

/// An enumeration value.
class CheatsEnumDisplay : public CheatsValueDisplay
{
public:
    std::vector<Engine::Weak<Engine::GameObject>> m_DisableOnReadOnly;
    Engine::Weak<Engine::Text> m_Value;
    Engine::Weak<Spinner> m_Spinner;
    Engine::Weak<Engine::Button> m_UpButton;
    Engine::Weak<Engine::Button> m_DownButton;
    Engine::Weak<Engine::LayoutElement> m_ContentLayoutElement;
};

/// A number value.
class CheatsNumberDisplay : public CheatsValueDisplay
{
public:
    std::vector<Engine::Weak<Engine::GameObject>> m_DisableOnReadOnly;
    Engine::Weak<NumberSpinnerInputField> m_NumberSpinner;
    Engine::Weak<IncrementNumberButton> m_UpNumberButton;
    Engine::Weak<IncrementNumberButton> m_DownNumberButton;
};

/// A value that cannot be changed.
class CheatsReadOnlyDisplay : public CheatsValueDisplay
{
public:
    Engine::Weak<Engine::Text> m_ValueText;
};

/// A text value.
class CheatsStringDisplay : public CheatsValueDisplay
{
public:
    Engine::Weak<Engine::InputField> m_InputField;
};

/// A group of rows under a title bar.
class CheatsCategoryGroupDisplay : public CheatDisplayBase
{
public:
    Engine::Weak<Engine::Transform> m_Container;
    Engine::Weak<Engine::GameObject> m_TitleBar;
};

/// A row that runs a method.
class CheatsMethodDisplay : public CheatDisplayBase
{
public:
    Engine::Weak<Engine::Button> m_Button;
    Engine::Weak<Engine::GameObject> m_ExpandingViewIndicator;
};

/// A row that picks an item.
class CheatsSelectItemDisplay : public CheatDisplayBase
{
public:
    Engine::Weak<Engine::Button> m_Button;
};

/// A row that opens a sub-category.
class CheatsSubCategoryDisplay : public CheatDisplayBase
{
public:
    Engine::Weak<Engine::Button> m_Button;
};

} // namespace Vesk::Debugging::Cheats::UI
