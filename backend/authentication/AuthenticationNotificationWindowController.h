#pragma once

#include "platform/ui/Text.h"
#include "view/windows/BaseWindowController.h"

namespace Vesk::GameServices::Authentication
{

/// Shows one backend notification: its message, case id and player id. Opened without a notification record it
/// refuses to open ("Required notification!").
class AuthenticationNotificationWindowController : public Vesk::View::BaseWindowController
{
public:
    /// "_MessageText" (may be missing).
    Engine::Ptr<Engine::Text> m_MessageText;
    /// "_CaseIdText" (may be missing).
    Engine::Ptr<Engine::Text> m_CaseIdText;
    /// "_PlayerIdText" (may be missing).
    Engine::Ptr<Engine::Text> m_PlayerIdText;

protected:
    void PrepareToOpenWindow(const Engine::Any& context) override;
};

} // namespace Vesk::GameServices::Authentication
