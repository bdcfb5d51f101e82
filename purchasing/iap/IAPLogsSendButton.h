#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "data/variables/AVariable.h"
#include "data/variables/persistent/PersistentStringVariable.h"
#include "integrations/api/IDiscordWebhookChannel.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tasks/Task.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Vesk::View
{
class WindowDefinition;
}

namespace Vesk::Purchasing::Logs
{

/// Sends the purchase log to the developers' webhook when its button is clicked: the product name as sender, the
/// player's user ID as text, the log as "IAPLogs.txt", silently. Sends are at least the cooldown apart, across every
/// button; a successful send opens the thank-you window once.
class IAPLogsSendButton : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    using Channel = Vesk::Integrations::Webhooks::IDiscordWebhookChannel;
    using UserIdVariable = DataStructures::Variables::AVariable<std::string>;

    /// Reads "_WebhookChannel" (an asset that is a webhook channel), "_IAPLogsVariable", "_UserIdVariable",
    /// "_ThankYouWindow" and "_SendCooldown" ({"_TimeSpan": "hh:mm:ss"}); "_SendingToggle" is not driven here.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    void SetWebhookChannel(std::shared_ptr<Channel> channel) { m_WebhookChannel = std::move(channel); }
    void SetIAPLogsVariable(Engine::Ptr<DataStructures::Variables::PersistentVariables::PersistentStringVariable> value)
    {
        m_IAPLogsVariable = std::move(value);
    }
    void SetUserIdVariable(Engine::Ptr<UserIdVariable> variable) { m_UserIdVariable = std::move(variable); }
    void SetThankYouWindow(Engine::Ptr<Vesk::View::WindowDefinition> window) { m_ThankYouWindow = std::move(window); }

    /// Sends unless a send is too recent, this button has sent already, or the channel or the log is not set.
    void OnClick();

    /// Forgets the time of the last send (a new session; tests).
    static void ResetSendTimeStamp();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The authored channel asset, and the channel it is (or one set in code).
    Engine::Ptr<Engine::ScriptableObject> m_WebhookChannelAsset;
    std::shared_ptr<Channel> m_WebhookChannel;
    Engine::Ptr<DataStructures::Variables::PersistentVariables::PersistentStringVariable> m_IAPLogsVariable;
    Engine::Ptr<UserIdVariable> m_UserIdVariable;
    Engine::Ptr<Vesk::View::WindowDefinition> m_ThankYouWindow;
    Engine::TimeSpan m_SendCooldown = std::chrono::seconds(30);
    std::optional<Engine::Task<>> _sendingCoroutine;
    std::shared_ptr<Channel::WebRequestResult> _requestResult;
};

} // namespace Vesk::Purchasing::Logs
