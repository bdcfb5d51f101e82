/*
 * Displays a player id held in a variable and lets the player copy it. OnShow fills the text and
 * attaches the copy button, OnHide detaches it, and both display and copy obtain the id through
 * Value.
 */
#include "meta/authentication/UserIdView.h"

#include "meta/authentication/CopyWithHint.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringJson.h"

namespace Cogfront::Entities::Authentication::View
{

UserIdView::UserIdView() : _onCopy(Engine::Signal<>::Callback::Bind(this, &UserIdView::OnCopy)) {}

UserIdView::~UserIdView() = default;

// Without a variable the value is empty, so the text is blanked and a copy puts an empty string on
// the clipboard.
std::string UserIdView::Value() const { return m_PlayerIdVariable ? m_PlayerIdVariable->GetValue() : std::string(); }

void UserIdView::OnShow()
{
    AViewBehaviour::OnShow();
    if (Engine::IsAlive(m_IdText))
        m_IdText->SetText(Value());
    // Added once however often the view is shown.
    if (Engine::IsAlive(m_CopyButton))
        m_CopyButton->onClick().AddListener(_onCopy);
}

void UserIdView::OnHide()
{
    if (m_CopyButton)
        m_CopyButton->onClick().RemoveListener(_onCopy);
    AViewBehaviour::OnHide();
}

// The variable is read again on each press, so the copy is current even if the text still shows an
// older id.
void UserIdView::OnCopy() { CopyWithHint(Value(), m_CopiedText, transform()); }

void UserIdView::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    Vesk::Localization::LocalizedStringJson::Read(fields, "_CopiedText", context, m_CopiedText);
    context.ReadReference(fields, "_PlayerIdVariable", m_PlayerIdVariable);
}

} // namespace Cogfront::Entities::Authentication::View
