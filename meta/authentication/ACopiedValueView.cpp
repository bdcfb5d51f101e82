/*
 * Fills a text from a string variable on show and wires the copy button for as long as the view is
 * shown. Subclasses supply the text, the variable and its key through virtual methods.
 */
#include "meta/authentication/ACopiedValueView.h"

#include "meta/authentication/CopyWithHint.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringJson.h"

namespace Cogfront::Entities::Authentication::View
{

// Kept as a member so that OnHide removes the very callback that OnShow added.
ACopiedValueView::ACopiedValueView() : _onCopy(Engine::Signal<>::Callback::Bind(this, &ACopiedValueView::OnCopy)) {}

ACopiedValueView::~ACopiedValueView() = default;

std::string ACopiedValueView::Value()
{
    // No variable gives an empty string.
    const auto& variable = ValueVariable();
    return variable ? variable->GetValue() : std::string();
}

void ACopiedValueView::OnShow()
{
    AViewBehaviour::OnShow();
    if (Engine::IsAlive(ValueText()))
        ValueText()->SetText(Value());
    // Added once however often the view is shown.
    if (Engine::IsAlive(m_CopyButton))
        m_CopyButton->onClick().AddListener(_onCopy);
}

void ACopiedValueView::OnHide()
{
    if (m_CopyButton)
        m_CopyButton->onClick().RemoveListener(_onCopy);
    AViewBehaviour::OnHide();
}

// Reads the variable at the press, so the copy is current even if the text still shows an older
// value.
void ACopiedValueView::OnCopy() { CopyWithHint(Value(), m_CopiedText, transform()); }

void ACopiedValueView::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    Vesk::Localization::LocalizedStringJson::Read(fields, "_CopiedText", context, m_CopiedText);
    // The subclass returns its variable by reference, so the load writes straight into it.
    context.ReadReference(fields, ValueVariableKey(), ValueVariable());
}

} // namespace Cogfront::Entities::Authentication::View
