#pragma once

#include <string>

#include "platform/signals/Signal.h"
#include "platform/ui/Selectable.h"

namespace Engine
{

class Graphic;
class Text;

/// A text-input field: its text (valid UTF-8, at most `characterLimit` characters when a limit is set), shown in
/// `textComponent`, with `placeholder` enabled while the text is empty. A click or the selection focuses it while it
/// can be used; losing the selection (or `DeactivateInputField`) ends the edit with `onEndEdit`. There is no
/// keyboard headless: text comes in through `SetText`.
class InputField : public Selectable, public IPointerClickHandler
{
public:
    /// The text.
    const std::string& text() const { return _text; }
    /// Sets the text (ill-formed UTF-8 is replaced, the limit applied); dispatches `onValueChanged` when it changed.
    void SetText(std::string text) { Set(std::move(text), true); }
    /// Sets the text like `SetText` without dispatching.
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    /// Most characters the text may hold; 0 for no limit.
    int characterLimit() const { return _characterLimit; }
    /// Sets the limit (negative counts as 0) and shortens the text to it.
    void SetCharacterLimit(int limit);
    /// Whether the text may only be read.
    bool readOnly() const { return _readOnly; }
    /// Sets whether the text may only be read.
    void SetReadOnly(bool value) { _readOnly = value; }
    /// The label that shows the text; null when none.
    Ptr<Text> textComponent() const { return _textComponent.lock(); }
    /// Sets the label that shows the text (held weakly) and shows the text in it.
    void SetTextComponent(const Ptr<Text>& label);
    /// The graphic shown while the text is empty; null when none.
    Ptr<Graphic> placeholder() const { return _placeholder.lock(); }
    /// Sets the placeholder (held weakly).
    void SetPlaceholder(const Ptr<Graphic>& graphic);

    /// True while the field is being edited.
    bool isFocused() const { return _focused; }
    /// Starts editing when the field is active, enabled, interactable and not read-only.
    void ActivateInputField();
    /// Ends an edit: dispatches `onEndEdit` with the text.
    void DeactivateInputField();

    /// Dispatched with the text after each change.
    Signal<std::string>& onValueChanged() { return _onValueChanged; }
    /// Dispatched with the text when an edit ends.
    Signal<std::string>& onEndEdit() { return _onEndEdit; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    /// Reads the control's fields, "text", "characterLimit" and "readOnly".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    std::string Limited(std::string text) const;
    void Show();

    std::string _text;
    int _characterLimit = 0;
    bool _readOnly = false;
    bool _focused = false;
    Weak<Text> _textComponent;
    Weak<Graphic> _placeholder;
    Signal<std::string> _onValueChanged;
    Signal<std::string> _onEndEdit;
};

} // namespace Engine
