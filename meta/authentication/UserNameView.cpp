/*
 * Displays the player's name from a variable and offers it for copying. The text is written once
 * per OnShow, and the copy button is attached only between OnShow and OnHide; a press sends the
 * value through CopyWithHint, with the hint placed at this view's transform.
 */
#include "meta/authentication/UserNameView.h"

#include "meta/authentication/CopyWithHint.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringJson.h"

namespace Cogfront::Entities::Authentication::View
{

UserNameView::UserNameView() : _onCopy(Engine::Signal<>::Callback::Bind(this, &UserNameView::OnCopy)) {}

UserNameView::~UserNameView() = default;

std::string UserNameView::Value() const
{
    // A missing variable counts as an empty name, for the text and the copy alike.
    return m_PlayerNameVariable ? m_PlayerNameVariable->GetValue() : std::string();
}

void UserNameView::OnShow()
{
    AViewBehaviour::OnShow();
    if (Engine::IsAlive(m_FullNameText))
        m_FullNameText->SetText(Value());
    // Added once however often the view is shown.
    if (Engine::IsAlive(m_CopyButton))
        m_CopyButton->onClick().AddListener(_onCopy);
}

void UserNameView::OnHide()
{
    if (m_CopyButton)
        m_CopyButton->onClick().RemoveListener(_onCopy);
    AViewBehaviour::OnHide();
}

// Takes the name from the variable and not from the text, so a change made since OnShow is
// included in the copy.
void UserNameView::OnCopy() { CopyWithHint(Value(), m_CopiedText, transform()); }

void UserNameView::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    Vesk::Localization::LocalizedStringJson::Read(fields, "_CopiedText", context, m_CopiedText);
    context.ReadReference(fields, "_PlayerNameVariable", m_PlayerNameVariable);
}

} // namespace Cogfront::Entities::Authentication::View
