/*
 * Posts the purchase log to a webhook channel on a click and thanks the player once the request
 * succeeds. Awake ties the button to OnClick, which starts the send and keeps its shared result;
 * Update polls that result and opens the window. The time of the last send is common to all
 * instances, while the running task and the result belong to one button.
 */
#include "purchasing/iap/IAPLogsSendButton.h"

#include "core/globalmanager/AGame.h"
#include "data/time/UTimeSpan.h"
#include "data/variables/persistent/PersistentStringVariable.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Purchasing::Logs
{

namespace
{
// The local time of the last send, shared by every button.
std::optional<Engine::DateTime>& LastLogsSendTime()
{
    static std::optional<Engine::DateTime> time;
    return time;
}
} // namespace

void IAPLogsSendButton::ResetSendTimeStamp() { LastLogsSendTime().reset(); }

void IAPLogsSendButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_WebhookChannel", m_WebhookChannelAsset, m_WebhookChannel);
    context.ReadReference(fields, "_IAPLogsVariable", m_IAPLogsVariable);
    context.ReadReference(fields, "_UserIdVariable", m_UserIdVariable);
    context.ReadReference(fields, "_ThankYouWindow", m_ThankYouWindow);
    context.MarkRead(fields, "_SendingToggle");
    context.ReadObject(fields, "_SendCooldown", [&](const Engine::Json& object) {
        // Starts from the current cooldown, and a negative value is reported and dropped, so the
        // previous cooldown stays in force.
        DataStructures::UTimeSpan cooldown(m_SendCooldown);
        cooldown.ReadFields(object, context);
        if (cooldown.Value() < Engine::TimeSpan::zero())
            context.Error("_SendCooldown", "must not be negative");
        else
            m_SendCooldown = cooldown.Value();
    });
}

void IAPLogsSendButton::Awake()
{
    MonoBehaviour::Awake();
    if (auto button = gameObject()->GetComponent<Engine::Button>())
        button->onClick().AddListener(Engine::Delegate<void()>::Bind(this, &IAPLogsSendButton::OnClick));
}

void IAPLogsSendButton::OnDestroy()
{
    // An equal delegate to the one added in Awake is needed to find and remove the listener.
    if (auto button = gameObject()->GetComponent<Engine::Button>())
        button->onClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &IAPLogsSendButton::OnClick));
    MonoBehaviour::OnDestroy();
}

void IAPLogsSendButton::OnClick()
{
    const Engine::DateTime now = Engine::DateTime::Now();
    // With a cooldown of 30 seconds, a click 20 seconds after the last send does nothing, even on
    // another button.
    if (LastLogsSendTime() && now - *LastLogsSendTime() < m_SendCooldown)
        return;
    // The task is not cleared after it ends, so a button instance sends at most once.
    if (_sendingCoroutine || !m_WebhookChannel || !m_IAPLogsVariable)
        return;
    // Shared with the send, which reports its outcome there for Update to read.
    _requestResult = std::make_shared<Channel::WebRequestResult>();
    // Stamped at the start rather than on success, so a failed send also starts the cooldown.
    LastLogsSendTime() = now;
    Channel::Message message;
    message.m_UserName = Engine::Application::productName();
    message.m_Content = m_UserIdVariable ? m_UserIdVariable->GetValue() : std::string();
    message.SetSilent();
    std::vector<Channel::TextFile> files;
    files.emplace_back("IAPLogs.txt", m_IAPLogsVariable->GetValue(), Channel::ContentType::txt);
    _sendingCoroutine.emplace(m_WebhookChannel->Send(std::move(message), std::move(files), _requestResult));
}

void IAPLogsSendButton::Update()
{
    if (!_requestResult || _requestResult->Result != Channel::RequestOutcome::Success || !m_ThankYouWindow)
        return;
    // Dropped before the window opens, so later frames return early and the window is opened once.
    _requestResult.reset();
    if (auto windows = Vesk::Core::GlobalManager::AGame::Service<Vesk::View::WindowManager>())
        windows->OpenWindowOnRoot(m_ThankYouWindow);
}

} // namespace Vesk::Purchasing::Logs
