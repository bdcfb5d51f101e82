#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/variables/AVariable.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::CustomUI
{

/// Feeds variables' texts as named parameters into the localized text of the localize-string component on its
/// object, and again on every change of one of them while shown.
class VariableDisplayLocalizationParamsManager : public View::AViewBehaviour
{
public:
    /// One parameter: its name in the localized text, the variable giving its value and the value's format.
    struct ParamValue
    {
        std::string name;
        Engine::Ptr<DataStructures::Variables::AVariable<>> variable;
        std::string formatString;

        /// The variable's text with the format string when one is set, else its plain text; empty without a
        /// variable.
        std::string FormattedValue() const;
    };

    /// The parameters, in the order they are applied.
    std::vector<ParamValue>& ParamValues() { return paramValues; }

    /// The formatted value of the first parameter called `name`, or nothing.
    std::optional<std::string> GetParameterValue(const std::string& name) const;
    /// Writes every parameter into the localized text (set or replaced by name).
    void Apply();

protected:
    void OnShow() override;
    void OnHide() override;

private:
    using Handler = DataStructures::Variables::IVariable<>::OnChangedHandler;
    Handler ChangeHandler();
    void OnVariableValueChanged(DataStructures::Variables::IVariable<>& variable);
    void Unsubscribe();

    std::vector<ParamValue> paramValues;
    // The variables subscribed to when shown, so that hiding unsubscribes from the same ones.
    std::vector<Engine::Weak<DataStructures::Variables::AVariable<>>> _subscribed;
};

} // namespace Vesk::CustomUI
