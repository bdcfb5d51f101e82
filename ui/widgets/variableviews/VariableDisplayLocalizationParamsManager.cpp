/*
 * Copies variables' formatted values into the named parameters of a localized string. Showing
 * subscribes to the variables and applies every parameter once; a change of one of them applies
 * the whole list again, and hiding unsubscribes. The list can be edited at any time, but new
 * variables are followed only from the next show.
 */
#include "ui/widgets/variableviews/VariableDisplayLocalizationParamsManager.h"

#include "platform/localization/LocalizeStringEvent.h"
#include "platform/localization/LocalizedStringReference.h"
#include "platform/localization/Variable.h"

namespace Vesk::CustomUI
{

using DataStructures::Variables::AVariable;
using DataStructures::Variables::IVariable;

std::string VariableDisplayLocalizationParamsManager::ParamValue::FormattedValue() const
{
    // A parameter without a variable gives an empty text, which GetParameterValue keeps distinct
    // from the nullopt of an unknown name.
    if (variable == nullptr)
        return {};
    return formatString.empty() ? variable->ToString() : variable->ToString(formatString);
}

VariableDisplayLocalizationParamsManager::Handler VariableDisplayLocalizationParamsManager::ChangeHandler()
{
    return Handler::BindWeak(SharedAs<VariableDisplayLocalizationParamsManager>(),
                             &VariableDisplayLocalizationParamsManager::OnVariableValueChanged);
}

std::optional<std::string> VariableDisplayLocalizationParamsManager::GetParameterValue(const std::string& name) const
{
    for (const ParamValue& param : paramValues)
        if (param.name == name)
            return param.FormattedValue();
    return std::nullopt;
}

void VariableDisplayLocalizationParamsManager::OnShow()
{
    AViewBehaviour::OnShow();
    Unsubscribe();
    for (const ParamValue& param : paramValues)
    {
        if (param.variable == nullptr)
            continue;
        // One subscription per variable, however many parameters share it.
        param.variable->RemoveOnBaseChangedEvent(ChangeHandler());
        // With parameters count, price, count, the third pass removes the first subscription and
        // adds it back, leaving one.
        param.variable->AddOnBaseChangedEvent(ChangeHandler());
        // A shared variable is listed once per parameter; the repeated removal in Unsubscribe then
        // finds nothing left to remove.
        _subscribed.push_back(param.variable);
    }
    // Catches up with changes made while hidden.
    Apply();
}

void VariableDisplayLocalizationParamsManager::OnHide()
{
    AViewBehaviour::OnHide();
    Unsubscribe();
}

void VariableDisplayLocalizationParamsManager::Unsubscribe()
{
    for (const Engine::Weak<AVariable<>>& weak : _subscribed)
        if (Engine::Ptr<AVariable<>> variable = weak.lock())
            variable->RemoveOnBaseChangedEvent(ChangeHandler());
    _subscribed.clear();
}

void VariableDisplayLocalizationParamsManager::OnVariableValueChanged(IVariable<>& variable)
{
    (void)variable;
    Apply();
}

void VariableDisplayLocalizationParamsManager::Apply()
{
    const auto localizer = GetComponent<Engine::LocalizeStringEvent>();
    if (localizer == nullptr)
        return;
    const Engine::Ptr<Engine::LocalizedStringReference>& localized = localizer->StringReference();
    if (localized == nullptr)
        return;
    bool added = false;
    for (const ParamValue& param : paramValues)
    {
        // Set by name, so that applying again updates the parameter instead of adding a second one.
        auto existing = std::dynamic_pointer_cast<Engine::Variable<std::string>>(localized->Find(param.name));
        // Null when no parameter of that name was found, since casting a null pointer gives null.
        if (existing != nullptr)
        {
            existing->SetValue(param.FormattedValue());
            continue;
        }
        localized->Add(param.name, std::make_shared<Engine::Variable<std::string>>(param.FormattedValue()));
        added = true;
    }
    // Only new parameters need the explicit refresh; the tests show the text following SetValue on
    // existing ones.
    if (added)
        localized->RefreshString();
}

} // namespace Vesk::CustomUI
