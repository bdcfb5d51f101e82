#pragma once

#include <string>

#include "platform/localization/LocalizedStringReference.h"
#include "platform/scene/Behaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{

class Text;

/// The localization package's localize-string component: keeps a label's text up to date with a localized-string
/// reference. While enabled it listens to the reference's string-changed notification; each text it receives is
/// written into its label (the one set, else the `Text` on its own object) and dispatched through `OnUpdateString`.
class LocalizeStringEvent final : public Behaviour
{
public:
    LocalizeStringEvent();
    ~LocalizeStringEvent() override;

    /// The reference shown (null when none).
    const Ptr<LocalizedStringReference>& StringReference() const { return _reference; }
    /// Shows another reference (null: none); while enabled the label is updated at once.
    void SetStringReference(Ptr<LocalizedStringReference> reference);
    /// The label written into (null: the `Text` on its own object).
    Ptr<Text> label() const { return _label.lock(); }
    /// Sets the label written into.
    void SetLabel(const Ptr<Text>& label) { _label = label; }
    /// Dispatched with each text shown.
    Signal<std::string>& OnUpdateString() { return _onUpdateString; }

    /// Shows the reference's text now: through the reference's notification while listening to it, else directly.
    void RefreshString();

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    void Listen();
    void StopListening();
    void UpdateString(std::string text);

    Ptr<LocalizedStringReference> _reference;
    Weak<Text> _label;
    Signal<std::string> _onUpdateString;
    LocalizedStringReference::StringChangedCallback _listener;
    bool _listening = false;
};

} // namespace Engine
