/*
 * Fills the four texts of a confirmation window from its authored fields; m_Icon is untouched and
 * keeps what SetIcon gave it.
 */
#include "view/windows/ConfirmationWindowSetup.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::View
{

void ConfirmationWindowSetup::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Title", m_Title);
    context.Read(fields, "_Text", m_Text);
    context.Read(fields, "_YesButton", m_YesButton);
    context.Read(fields, "_NoButton", m_NoButton);
}

} // namespace Vesk::View
