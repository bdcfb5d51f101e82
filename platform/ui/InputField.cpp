/*
 * Holds a text and an edit state, and mirrors the text into a label and a placeholder. The text
 * setters and SetCharacterLimit go through Set, which limits, compares, stores and shows the text
 * before it dispatches, so listeners find the field up to date. A click or selection starts an
 * edit; deselecting or disabling the field ends it through DeactivateInputField.
 */
#include "platform/ui/InputField.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/PointerEventData.h"

#include <algorithm>

namespace Engine
{

std::string InputField::Limited(std::string text) const
{
    // Sanitized first, so the limit counts characters of valid UTF-8, not bytes.
    text = SanitizeUtf8(text);
    if (_characterLimit > 0 && Utf8Length(text) > static_cast<size_t>(_characterLimit))
        text = Utf8Substring(text, 0, static_cast<size_t>(_characterLimit));
    return text;
}

void InputField::Set(std::string text, bool notify)
{
    text = Limited(std::move(text));
    // Compared after limiting: with limit 3 and "abc" held, setting "abcd" changes and dispatches
    // nothing.
    if (text == _text)
        return;
    _text = std::move(text);
    Show();
    if (notify)
        _onValueChanged.Dispatch(_text);
}

void InputField::SetCharacterLimit(int limit)
{
    _characterLimit = std::max(limit, 0);
    Set(_text, true);
}

void InputField::SetTextComponent(const Ptr<Text>& label)
{
    _textComponent = label;
    Show();
}

void InputField::SetPlaceholder(const Ptr<Graphic>& graphic)
{
    _placeholder = graphic;
    Show();
}

void InputField::Show()
{
    // Both targets are held weakly and may be gone or destroyed, so each is checked before use.
    if (Ptr<Text> label = textComponent(); Engine::IsAlive(label))
        label->SetText(_text);
    if (Ptr<Graphic> graphic = placeholder(); Engine::IsAlive(graphic))
        graphic->SetEnabled(_text.empty());
}

void InputField::ActivateInputField()
{
    if (IsActive() && IsInteractable() && !_readOnly)
        _focused = true;
}

void InputField::DeactivateInputField()
{
    if (!_focused)
        return;
    // Cleared before the dispatch, so a listener that ends the edit again causes no second
    // onEndEdit.
    _focused = false;
    _onEndEdit.Dispatch(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button() == PointerEventData::InputButton::Left)
        ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData)
{
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData)
{
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable()
{
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ReadFields(const Json& fields, AssetLoadContext& context)
{
    Selectable::ReadFields(fields, context);
    int limit = _characterLimit;
    if (context.Read(fields, "characterLimit", limit))
        _characterLimit = std::max(limit, 0);
    context.Read(fields, "readOnly", _readOnly);
    std::string text = _text;
    if (context.Read(fields, "text", text))
        _text = Limited(std::move(text));
}

} // namespace Engine
