#pragma once

#include <string>
#include <typeindex>

#include "core/loader/IDependencyOwner.h"
#include "core/loader/ILoadable.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/consent/ConsentPlatform.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/sequence/Seq.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Prefab;
class RectTransform;
} // namespace Engine

namespace Vesk::Consent
{

class ConsentController;

/// The consent flow while the game loads: the privacy policy and terms of service, then the player's consent to
/// personalised adverts through the consent platform or the game's own dialog. Its load ends only once every
/// confirmation is done, so the start-up waits for it; then it destroys its own object. The answers are kept in
/// preference keys, where the advert networks read them.
class ConsentManager : public Engine::MonoBehaviour,
                       public Loader::ILoadable,
                       public Loader::IDependencyOwner,
                       public Engine::IAssetFieldReader
{
public:
    static constexpr const char* PRIVACY_POLICY_AND_TOS_CONSENT_NAME = "PP&ToSConsent";
    static constexpr const char* PERSONALIZED_ADS_CONSENT_DISPLAYED_NAME = "PAConsentDisplayed";
    static constexpr const char* PERSONALIZED_ADS_CONSENT_NAME = "PAConsent";

    /// The parent of every dialog the flow creates (a scene reference); none makes them roots.
    Engine::Weak<Engine::RectTransform> m_RootTransform;
    /// The dialog templates: each holds a ConsentController (an ErrorMessageDisplay for the error dialog) on its root.
    Engine::Ptr<Engine::Prefab> m_PrivacyPolicyAndToSPrefab;
    Engine::Ptr<Engine::Prefab> m_PersonalizedAdsPopup;
    Engine::Ptr<Engine::Prefab> m_ErrorMessagePrefab;
    /// An information dialog of other platforms; not used here.
    Engine::Ptr<Engine::Prefab> m_ATTInfoPrefab;
    /// Skips the personalised-ads question altogether.
    bool m_SkipPersonalizedAds = false;
    /// A platform answer is mandatory: a platform error shows the error dialog and stops the flow.
    bool m_TCFConsentRequired = true;
    std::string m_AndroidNoInternet =
        "Internet connection is necessary to continue. Please restart the game when the connection is established.";
    std::string m_AndroidTimeout =
        "Internet connection is necessary to continue. Please restart the game when the connection is established.";

    /// Whether the privacy policy and terms of service were accepted ("PP&ToSConsent" is 1); written at once.
    static bool PPToSConsentReceived();
    static void SetPPToSConsentReceived(bool value);
    /// Whether the game's own personalised-ads dialog was shown ("PAConsentDisplayed" is 1); written at once.
    static bool PersonalizedAdsConsentDisplayed();
    static void SetPersonalizedAdsConsentDisplayed(bool value);
    /// Whether the player consents to personalised adverts ("PAConsent" is 1); written at once.
    static bool PersonalizedAdsConsentReceived();
    static void SetPersonalizedAdsConsentReceived(bool value);
    /// The platform's privacy-options requirement is Required.
    static bool IsSubjectToGDPR();
    static bool GDPRConsentRequired() { return IsSubjectToGDPR(); }
    /// The platform's consent status is Obtained.
    static bool CMPConsentObtained();
    /// The platform's consent status is NotRequired.
    static bool CMPConsentNotRequired();

    bool SkipPersonalizedAds() const { return m_SkipPersonalizedAds; }
    /// Whether the flow is over.
    bool ConfirmationsFinished() const { return _confirmationsFinished; }

    /// The connectivity service.
    Engine::Seq<std::type_index> GetDependencies() override;
    /// Runs the flow; completes a frame after it is over and the manager's object is destroyed.
    Engine::Task<> Load(Loader::LoadProgressCallback progress) override;

    /// Shows the accept-only terms dialog unless the terms were accepted before or no template is set; answers
    /// whether it did.
    bool TryGetPPToSConsent();
    /// Stores an acceptance, then goes on to the personalised-ads step.
    void OnPPAndToSConsentResult(bool accepted);
    /// The personalised-ads step, or the end of the flow when it is skipped.
    void GetPlatformConsent();
    /// Starts the personalised-ads step: the platform's form, then the game's own dialog when it has no answer.
    void TryGetAndroidPAConsent();
    /// Stores the answer of the game's own dialog and ends the flow.
    void OnAndroidConsentResult(bool accepted);
    /// Updates the platform's consent information and shows its form when needed: the consent status, or a failure
    /// after the error is logged and shown.
    Engine::Task<Engine::ConsentStatus> ShowConsentFormIfRequired();
    /// Shows the error dialog for a platform error, when an answer is mandatory.
    void ShowErrorMessage(const Engine::ConsentFormError& error);
    /// Shows the error dialog with the quit button.
    void ShowErrorMessage(const std::string& message, const std::string& detail);

    /// Reads "_PrivacyPolicyAndToSPrefab", "_SkipPersonalizedAds", "_PersonalizedAdsPopup", "_ErrorMessagePrefab",
    /// "_TCFConsentRequired", "_AndroidNoInternet", "_AndroidTimeout", "_ATTInfoPrefab".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    static Engine::Task<> RunFlow(Engine::Ptr<ConsentManager> self);
    static Engine::Task<> RunPersonalizedAdsStep(Engine::Ptr<ConsentManager> self);
    void HandleConsentStatus(Engine::ConsentStatus status);
    Engine::Ptr<ConsentController> CreateDialog(const Engine::Ptr<Engine::Prefab>& prefab);
    Engine::Ptr<ConsentManager> Self();

    bool _confirmationsFinished = false;
};

} // namespace Vesk::Consent
