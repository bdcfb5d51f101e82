#include "backend/authentication/AuthenticationNotificationWindowController.h"

#include "platform/backend/AuthenticationService.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::GameServices::Authentication
{

void AuthenticationNotificationWindowController::PrepareToOpenWindow(const Engine::Any& context)
{
    BaseWindowController::PrepareToOpenWindow(context);
    Engine::GameServices::PlayerNotification notification;
    if (!context.TryGet(notification))
        throw Engine::ArgumentException("Required notification!");
    if (Engine::IsAlive(m_MessageText))
        m_MessageText->SetText(notification.Message);
    if (Engine::IsAlive(m_CaseIdText))
        m_CaseIdText->SetText(notification.CaseId);
    if (Engine::IsAlive(m_PlayerIdText))
        m_PlayerIdText->SetText(notification.PlayerId);
}

} // namespace Vesk::GameServices::Authentication
