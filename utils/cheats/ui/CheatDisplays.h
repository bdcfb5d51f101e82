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

#include <utility>

namespace Vesk::Debugging::Cheats::UI
{

/// A titled row with a background.
class CheatDisplayBase : public CheatsBaseToggle
{
public:
    /// The editor-set "_Title".
    const Engine::Weak<Engine::Text>& Title() const { return m_Title; }
    /// Sets `Title`.
    void SetTitle(Engine::Weak<Engine::Text> value) { m_Title = std::move(value); }
    /// The editor-set "_BackgroundImage".
    const Engine::Weak<Engine::Image>& BackgroundImage() const { return m_BackgroundImage; }
    /// Sets `BackgroundImage`.
    void SetBackgroundImage(Engine::Weak<Engine::Image> value) { m_BackgroundImage = std::move(value); }

private:
    Engine::Weak<Engine::Text> m_Title;
    Engine::Weak<Engine::Image> m_BackgroundImage;
};

/// A row showing a value.
class CheatsValueDisplay : public CheatDisplayBase
{
public:
    /// The editor-set "_UpdateProgressImage".
    const Engine::Weak<Engine::Image>& UpdateProgressImage() const { return m_UpdateProgressImage; }
    /// Sets `UpdateProgressImage`.
    void SetUpdateProgressImage(Engine::Weak<Engine::Image> value) { m_UpdateProgressImage = std::move(value); }
    /// The editor-set "_DisplayUsagePriority".
    int DisplayUsagePriority() const { return m_DisplayUsagePriority; }
    /// Sets `DisplayUsagePriority`.
    void SetDisplayUsagePriority(int value) { m_DisplayUsagePriority = value; }

private:
    Engine::Weak<Engine::Image> m_UpdateProgressImage;
    int m_DisplayUsagePriority = 0;
};

/// A true-or-false value.
class CheatsBoolDisplay : public CheatsValueDisplay
{
public:
    /// The editor-set "_Toggle".
    const Engine::Weak<Engine::Toggle>& Toggle() const { return m_Toggle; }
    /// Sets `Toggle`.
    void SetToggle(Engine::Weak<Engine::Toggle> value) { m_Toggle = std::move(value); }

private:
    Engine::Weak<Engine::Toggle> m_Toggle;
};

/// An enumeration value.
class CheatsEnumDisplay : public CheatsValueDisplay
{
public:
    /// The editor-set "_DisableOnReadOnly".
    const std::vector<Engine::Weak<Engine::GameObject>>& DisableOnReadOnly() const { return m_DisableOnReadOnly; }
    /// Sets `DisableOnReadOnly`.
    void SetDisableOnReadOnly(std::vector<Engine::Weak<Engine::GameObject>> value)
    {
        m_DisableOnReadOnly = std::move(value);
    }
    /// The editor-set "_Value".
    const Engine::Weak<Engine::Text>& Value() const { return m_Value; }
    /// Sets `Value`.
    void SetValue(Engine::Weak<Engine::Text> value) { m_Value = std::move(value); }
    /// The editor-set "_Spinner".
    const Engine::Weak<UI::Spinner>& Spinner() const { return m_Spinner; }
    /// Sets `Spinner`.
    void SetSpinner(Engine::Weak<UI::Spinner> value) { m_Spinner = std::move(value); }
    /// The editor-set "_UpButton".
    const Engine::Weak<Engine::Button>& UpButton() const { return m_UpButton; }
    /// Sets `UpButton`.
    void SetUpButton(Engine::Weak<Engine::Button> value) { m_UpButton = std::move(value); }
    /// The editor-set "_DownButton".
    const Engine::Weak<Engine::Button>& DownButton() const { return m_DownButton; }
    /// Sets `DownButton`.
    void SetDownButton(Engine::Weak<Engine::Button> value) { m_DownButton = std::move(value); }
    /// The editor-set "_ContentLayoutElement".
    const Engine::Weak<Engine::LayoutElement>& ContentLayoutElement() const { return m_ContentLayoutElement; }
    /// Sets `ContentLayoutElement`.
    void SetContentLayoutElement(Engine::Weak<Engine::LayoutElement> value)
    {
        m_ContentLayoutElement = std::move(value);
    }

private:
    std::vector<Engine::Weak<Engine::GameObject>> m_DisableOnReadOnly;
    Engine::Weak<Engine::Text> m_Value;
    Engine::Weak<UI::Spinner> m_Spinner;
    Engine::Weak<Engine::Button> m_UpButton;
    Engine::Weak<Engine::Button> m_DownButton;
    Engine::Weak<Engine::LayoutElement> m_ContentLayoutElement;
};

/// A number value.
class CheatsNumberDisplay : public CheatsValueDisplay
{
public:
    /// The editor-set "_DisableOnReadOnly".
    const std::vector<Engine::Weak<Engine::GameObject>>& DisableOnReadOnly() const { return m_DisableOnReadOnly; }
    /// Sets `DisableOnReadOnly`.
    void SetDisableOnReadOnly(std::vector<Engine::Weak<Engine::GameObject>> value)
    {
        m_DisableOnReadOnly = std::move(value);
    }
    /// The editor-set "_NumberSpinner".
    const Engine::Weak<NumberSpinnerInputField>& NumberSpinner() const { return m_NumberSpinner; }
    /// Sets `NumberSpinner`.
    void SetNumberSpinner(Engine::Weak<NumberSpinnerInputField> value) { m_NumberSpinner = std::move(value); }
    /// The editor-set "_UpNumberButton".
    const Engine::Weak<IncrementNumberButton>& UpNumberButton() const { return m_UpNumberButton; }
    /// Sets `UpNumberButton`.
    void SetUpNumberButton(Engine::Weak<IncrementNumberButton> value) { m_UpNumberButton = std::move(value); }
    /// The editor-set "_DownNumberButton".
    const Engine::Weak<IncrementNumberButton>& DownNumberButton() const { return m_DownNumberButton; }
    /// Sets `DownNumberButton`.
    void SetDownNumberButton(Engine::Weak<IncrementNumberButton> value) { m_DownNumberButton = std::move(value); }

private:
    std::vector<Engine::Weak<Engine::GameObject>> m_DisableOnReadOnly;
    Engine::Weak<NumberSpinnerInputField> m_NumberSpinner;
    Engine::Weak<IncrementNumberButton> m_UpNumberButton;
    Engine::Weak<IncrementNumberButton> m_DownNumberButton;
};

/// A value that cannot be changed.
class CheatsReadOnlyDisplay : public CheatsValueDisplay
{
public:
    /// The editor-set "_ValueText".
    const Engine::Weak<Engine::Text>& ValueText() const { return m_ValueText; }
    /// Sets `ValueText`.
    void SetValueText(Engine::Weak<Engine::Text> value) { m_ValueText = std::move(value); }

private:
    Engine::Weak<Engine::Text> m_ValueText;
};

/// A text value.
class CheatsStringDisplay : public CheatsValueDisplay
{
public:
    /// The editor-set "_InputField".
    const Engine::Weak<Engine::InputField>& InputField() const { return m_InputField; }
    /// Sets `InputField`.
    void SetInputField(Engine::Weak<Engine::InputField> value) { m_InputField = std::move(value); }

private:
    Engine::Weak<Engine::InputField> m_InputField;
};

/// A group of rows under a title bar.
class CheatsCategoryGroupDisplay : public CheatDisplayBase
{
public:
    /// The editor-set "_Container".
    const Engine::Weak<Engine::Transform>& Container() const { return m_Container; }
    /// Sets `Container`.
    void SetContainer(Engine::Weak<Engine::Transform> value) { m_Container = std::move(value); }
    /// The editor-set "_TitleBar".
    const Engine::Weak<Engine::GameObject>& TitleBar() const { return m_TitleBar; }
    /// Sets `TitleBar`.
    void SetTitleBar(Engine::Weak<Engine::GameObject> value) { m_TitleBar = std::move(value); }

private:
    Engine::Weak<Engine::Transform> m_Container;
    Engine::Weak<Engine::GameObject> m_TitleBar;
};

/// A row that runs a method.
class CheatsMethodDisplay : public CheatDisplayBase
{
public:
    /// The editor-set "_Button".
    const Engine::Weak<Engine::Button>& Button() const { return m_Button; }
    /// Sets `Button`.
    void SetButton(Engine::Weak<Engine::Button> value) { m_Button = std::move(value); }
    /// The editor-set "_ExpandingViewIndicator".
    const Engine::Weak<Engine::GameObject>& ExpandingViewIndicator() const { return m_ExpandingViewIndicator; }
    /// Sets `ExpandingViewIndicator`.
    void SetExpandingViewIndicator(Engine::Weak<Engine::GameObject> value)
    {
        m_ExpandingViewIndicator = std::move(value);
    }

private:
    Engine::Weak<Engine::Button> m_Button;
    Engine::Weak<Engine::GameObject> m_ExpandingViewIndicator;
};

/// A row that picks an item.
class CheatsSelectItemDisplay : public CheatDisplayBase
{
public:
    /// The editor-set "_Button".
    const Engine::Weak<Engine::Button>& Button() const { return m_Button; }
    /// Sets `Button`.
    void SetButton(Engine::Weak<Engine::Button> value) { m_Button = std::move(value); }

private:
    Engine::Weak<Engine::Button> m_Button;
};

/// A row that opens a sub-category.
class CheatsSubCategoryDisplay : public CheatDisplayBase
{
public:
    /// The editor-set "_Button".
    const Engine::Weak<Engine::Button>& Button() const { return m_Button; }
    /// Sets `Button`.
    void SetButton(Engine::Weak<Engine::Button> value) { m_Button = std::move(value); }

private:
    Engine::Weak<Engine::Button> m_Button;
};

} // namespace Vesk::Debugging::Cheats::UI
