#pragma once

#include <string>

#include "data/variables/AVariable.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class RichTextLabel;
}

namespace Vesk::CustomUI
{

/// Shows a variable's text in a label, formatted and with an optional prefix and suffix, and follows its changes
/// while enabled.
class VariableDisplay : public View::AViewBehaviour
{
public:
    /// The label written; null for none.
    const Engine::Ptr<Engine::RichTextLabel>& TextField() const { return m_TextField; }
    void SetTextField(Engine::Ptr<Engine::RichTextLabel> label) { m_TextField = std::move(label); }
    /// True to put the prefix and suffix around the text.
    bool UseTextAdditions() const { return m_UseTextAdditions; }
    void SetUseTextAdditions(bool value) { m_UseTextAdditions = value; }
    const std::string& Prefix() const { return m_Prefix; }
    void SetPrefix(std::string prefix) { m_Prefix = std::move(prefix); }
    const std::string& Suffix() const { return m_Suffix; }
    void SetSuffix(std::string suffix) { m_Suffix = std::move(suffix); }
    /// The variable shown; null for none.
    const Engine::Ptr<DataStructures::Variables::AVariable<>>& PropertyToDisplay() const { return m_PropertyToDisplay; }
    /// Shows another variable (followed from now on while enabled).
    void SetPropertyToDisplay(Engine::Ptr<DataStructures::Variables::AVariable<>> variable);
    /// The format the variable's text is made with; empty for its plain text.
    const std::string& FormatString() const { return m_FormatString; }
    void SetFormatString(std::string format) { m_FormatString = std::move(format); }

    /// Shows the variable's current text.
    void UpdateValue();
    /// Shows `text`, with the prefix and suffix when text additions are on.
    void SetText(const std::string& text);

    /// Reads the view's fields, "_UseTextAdditions", "_Prefix", "_Suffix", "_FormatString" and
    /// "_PropertyToDisplay" (a variable asset reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Handler = DataStructures::Variables::IVariable<>::OnChangedHandler;
    Handler ChangeHandler();
    void OnVariableChanged(DataStructures::Variables::IVariable<>& variable);
    void Subscribe();
    void Unsubscribe();

    Engine::Ptr<Engine::RichTextLabel> m_TextField;
    bool m_UseTextAdditions = false;
    std::string m_Prefix;
    std::string m_Suffix;
    Engine::Ptr<DataStructures::Variables::AVariable<>> m_PropertyToDisplay;
    std::string m_FormatString;
    // The variable subscribed to, so that a later change of variable unsubscribes the right one.
    Engine::Weak<DataStructures::Variables::AVariable<>> _subscribed;
};

} // namespace Vesk::CustomUI
