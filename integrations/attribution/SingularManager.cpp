/*
 * Starts the attribution SDK under the current consent state and passes the game's conversion
 * events on to it. Loading asks for the analytics service and, when the object carries the SDK
 * component, applies consent, then the user ID, then initialises the SDK; that order matters.
 * Conversion events arrive through the handler added to analytics, are converted to SDK attributes
 * and leave through the SendEvent overloads, which drop them with a warning until the SDK reports
 * that it is initialised. Destruction cancels the service request and removes the handler.
 */
#include "integrations/attribution/SingularManager.h"

#include "adverts/consent/ConsentManager.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"

namespace Vesk::External::Singular
{

namespace
{
using Core::GlobalManager::AGame;
using Vesk::Consent::ConsentManager;
} // namespace

// The generic lambda is instantiated for each kind the analytics value can hold, so a new kind
// that SingularValue cannot be built from fails to compile here.
Engine::SingularValue ToSingularValue(const Analytics::AnalyticsValue& value)
{
    return std::visit([](const auto& held) { return Engine::SingularValue(held); }, value);
}

std::optional<std::string> SingularManager::CustomUserID() const
{
    if (!Engine::IsAlive(m_CustomUserID))
        return std::nullopt;
    return m_CustomUserID->GetValue();
}

bool SingularManager::Initialized() { return Engine::SingularSdk::Current().IsInitialized(); }

void SingularManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_CustomUserID", m_CustomUserID);
    context.Read(fields, "_LogConversionEvents", m_LogConversionEvents);
    context.Read(fields, "_StopTrackingWhenGdprWithoutConsent", m_StopTrackingWhenGdprWithoutConsent);
}

Engine::Seq<std::type_index> SingularManager::GetDependencies()
{
    // ApplyConsentAndInitialize reads the consent manager's static state once, so that state has
    // to be settled before this manager loads.
    return Engine::Seq<std::type_index>::FromVector({std::type_index(typeid(ConsentManager))});
}

Engine::Task<> SingularManager::Load(Loader::LoadProgressCallback /*progress*/)
{
    // The flag is read here alone; changing it after Load neither adds nor removes the
    // subscription. The request works in either order: analytics may register before or after this
    // call.
    if (m_LogConversionEvents)
        AGame::OnServiceWeak<Analytics::IAnalytics>(AGame::ServiceCallback<Analytics::IAnalytics>::BindWeak(
            SharedAs<SingularManager>(), &SingularManager::OnAnalytics));
    if (gameObject()->GetComponent<Engine::SingularSdkComponent>())
        ApplyConsentAndInitialize();
    return Engine::Task<>::CompletedTask();
}

void SingularManager::ApplyConsentAndInitialize()
{
    Engine::ISingularSdk& sdk = Engine::SingularSdk::Current();
    if (!ConsentManager::PersonalizedAdsConsentReceived())
        VDEBUG_LOG_ERROR("[SingularManager] Consent was not yet received in ConsentManager!");
    const bool obtained = ConsentManager::CMPConsentObtained();
    // Sharing is unrestricted if any one of the three conditions holds, but only consent actually
    // obtained opts in. With GDPR required and the status NotRequired, for example, sharing is
    // allowed and TrackingOptIn is not called.
    if (!ConsentManager::GDPRConsentRequired() || ConsentManager::CMPConsentNotRequired() || obtained)
    {
        sdk.LimitDataSharing(false);
        if (obtained)
            sdk.TrackingOptIn();
    }
    else
    {
        // Limiting data sharing and stopping tracking are separate switches: with the flag off,
        // tracking goes on under limited sharing.
        sdk.LimitDataSharing(true);
        if (m_StopTrackingWhenGdprWithoutConsent)
            sdk.StopAllTracking();
        else
            sdk.ResumeAllTracking();
    }
    // The ID goes in before initialisation; a missing or empty one is skipped.
    if (const std::optional<std::string> userID = CustomUserID(); userID && !userID->empty())
        sdk.SetCustomUserId(*userID);
    sdk.InitializeSingularSDK();
}

Analytics::IAnalytics::ConversionHandler SingularManager::ConversionHandler()
{
    // Adding and removing each build a new handler, so removal depends on both being bound to the
    // same object and method.
    return Analytics::IAnalytics::ConversionHandler::Bind(this, &SingularManager::OnConversionEvent);
}

void SingularManager::OnAnalytics(Engine::Ptr<Analytics::IAnalytics> analytics)
{
    if (analytics)
        analytics->AddOnConversionEvent(ConversionHandler());
}

void SingularManager::OnConversionEvent(const std::string& eventName, const Analytics::AnalyticsParameters* parameters)
{
    const auto dictionary = Analytics::ToDictionary(parameters);
    // Null and empty parameters both become an event with a name alone, without an empty attribute
    // set.
    if (!dictionary || dictionary->empty())
    {
        SendEvent(eventName);
        return;
    }
    Engine::SingularAttributes attributes;
    for (const auto& [name, value] : *dictionary)
        attributes[name] = ToSingularValue(value);
    SendEvent(attributes, eventName);
}

bool SingularManager::CheckInitialized(const std::string& eventName) const
{
    if (Initialized())
        return true;
    VDEBUG_LOG_WARNING("[SingularManager] Singular SDK is not initialized! Ignoring event " + eventName);
    return false;
}

void SingularManager::SendEvent(const Engine::SingularAttributes& attributes, const std::string& eventName)
{
    if (CheckInitialized(eventName))
        Engine::SingularSdk::Current().Event(attributes, eventName);
}

void SingularManager::SendEvent(const std::string& eventName)
{
    if (CheckInitialized(eventName))
        Engine::SingularSdk::Current().Event(eventName);
}

void SingularManager::SendEvent(const std::string& eventName, const std::vector<Engine::SingularValue>& arguments)
{
    if (CheckInitialized(eventName))
        Engine::SingularSdk::Current().Event(eventName, arguments);
}

void SingularManager::OnDestroy()
{
    AServiceManager::OnDestroy();
    AGame::CancelOnServiceWeak<Analytics::IAnalytics>(AGame::ServiceCallback<Analytics::IAnalytics>::BindWeak(
        SharedAs<SingularManager>(), &SingularManager::OnAnalytics));
    // Cancelling the request covers analytics that has not registered yet; this covers analytics
    // that already holds the handler.
    if (Engine::Ptr<Analytics::IAnalytics> analytics; AGame::TryGetService(analytics))
        analytics->RemoveOnConversionEvent(ConversionHandler());
}

} // namespace Vesk::External::Singular
