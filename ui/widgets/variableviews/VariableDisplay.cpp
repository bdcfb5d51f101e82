/*
 * Keeps a label in step with a variable: a change event leads to UpdateValue, which formats the
 * value and hands it to SetText, which adds the prefix and suffix. The subscription exists only
 * between enable and disable, and the weak pointer remembers which variable holds it.
 */
#include "ui/widgets/variableviews/VariableDisplay.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/RichTextLabel.h"

namespace Vesk::CustomUI
{

using DataStructures::Variables::AVariable;
using DataStructures::Variables::IVariable;

VariableDisplay::Handler VariableDisplay::ChangeHandler()
{
    return Handler::BindWeak(SharedAs<VariableDisplay>(), &VariableDisplay::OnVariableChanged);
}

void VariableDisplay::SetPropertyToDisplay(Engine::Ptr<AVariable<>> variable)
{
    m_PropertyToDisplay = std::move(variable);
    // While disabled the variable is only stored; OnEnable subscribes and shows it later.
    if (!isActiveAndEnabled())
        return;
    Subscribe();
    UpdateValue();
}

void VariableDisplay::Subscribe()
{
    // Dropping the old subscription first lets this run repeatedly without doubling it. It goes by
    // _subscribed, because SetPropertyToDisplay has already overwritten m_PropertyToDisplay.
    Unsubscribe();
    if (m_PropertyToDisplay == nullptr)
        return;
    m_PropertyToDisplay->AddOnBaseChangedEvent(ChangeHandler());
    _subscribed = m_PropertyToDisplay;
}

void VariableDisplay::Unsubscribe()
{
    if (Engine::Ptr<AVariable<>> subscribed = _subscribed.lock())
        subscribed->RemoveOnBaseChangedEvent(ChangeHandler());
    _subscribed.reset();
}

void VariableDisplay::OnEnable()
{
    AViewBehaviour::OnEnable();
    Subscribe();
    UpdateValue();
}

void VariableDisplay::OnDisable()
{
    AViewBehaviour::OnDisable();
    Unsubscribe();
}

void VariableDisplay::OnVariableChanged(IVariable<>& variable)
{
    (void)variable;
    UpdateValue();
}

void VariableDisplay::UpdateValue()
{
    // Without a variable the label keeps its last text.
    if (m_PropertyToDisplay == nullptr)
        return;
    // For 1250, an empty format shows "1250" and "N0" shows "1,250".
    SetText(m_FormatString.empty() ? m_PropertyToDisplay->ToString() : m_PropertyToDisplay->ToString(m_FormatString));
}

void VariableDisplay::SetText(const std::string& text)
{
    if (m_TextField == nullptr)
        return;
    if (!m_UseTextAdditions)
    {
        m_TextField->SetText(text);
        return;
    }
    m_TextField->SetText(m_Prefix + text + m_Suffix);
}

void VariableDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_UseTextAdditions", m_UseTextAdditions);
    context.Read(fields, "_Prefix", m_Prefix);
    context.Read(fields, "_Suffix", m_Suffix);
    context.Read(fields, "_FormatString", m_FormatString);
    context.ReadReference(fields, "_PropertyToDisplay", m_PropertyToDisplay);
}

} // namespace Vesk::CustomUI
