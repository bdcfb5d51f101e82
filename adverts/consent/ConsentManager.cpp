/*
 * Runs the consent questions as a chain of steps while Load's coroutine waits. RunFlow opens the
 * terms dialog or goes straight to the platform step; the dialog's answer leads to that same step.
 * The platform's callbacks are moved to the main thread and complete a task, whose status
 * HandleConsentStatus turns into a stored answer or the game's own dialog. The steps share
 * _confirmationsFinished: whichever one settles the matter sets it, and RunFlow checks it once a
 * frame. A path that neither sets it nor opens a dialog that will set it keeps the start-up
 * waiting.
 */
#include "adverts/consent/ConsentManager.h"

#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "adverts/consent/ConsentController.h"
#include "adverts/consent/ErrorMessageDisplay.h"
#include "backend/api/INetworkConnectivityManager.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Vesk::Consent
{

using Core::GlobalManager::AGame;
using Engine::ConsentFormError;
using Engine::ConsentStatus;

namespace
{

// A key that was never written reads as 0 and so counts as not set, as does any stored value other
// than 1.
bool ConsentKeyIsSet(const char* key) { return Engine::PreferenceStore::Global()->GetInt(key, 0) == 1; }

void WriteConsentKey(const char* key, bool value)
{
    Engine::Ptr<Engine::PreferenceStore> store = Engine::PreferenceStore::Global();
    store->SetInt(key, value ? 1 : 0);
    store->Save();
}

using StatusSource = Engine::TaskCompletionSource<ConsentStatus>;

// Logs a platform error, shows it and fails the form's task.
void FailConsentForm(const Engine::Weak<ConsentManager>& weakManager, StatusSource source,
                     const ConsentFormError& error)
{
    VDEBUG_LOG_ERROR(fmt::format("[{}] Google CMP consent error: ({}) {}", Engine::TypeName<ConsentManager>(),
                                 error.ErrorCode, error.Message));
    // The manager is held weakly, so it may be gone by the time the platform answers. The task is
    // failed either way, because RunPersonalizedAdsStep may still be awaiting it.
    if (Engine::Ptr<ConsentManager> manager = weakManager.lock(); Engine::IsAlive(manager))
        manager->ShowErrorMessage(error);
    source.TrySetException(
        Engine::Exception(fmt::format("Google CMP consent error: ({}) {}", error.ErrorCode, error.Message)));
}

// The form's answer, handled on the main thread.
void OnConsentFormClosed(Engine::Weak<ConsentManager> weakManager, StatusSource source,
                         std::optional<ConsentFormError> error)
{
    AGame::CallOnMainThread([weakManager, source, error]() mutable {
        if (error)
            FailConsentForm(weakManager, source, *error);
        else
            source.TrySetResult(Engine::ConsentPlatform::Current().GetConsentStatus());
    });
}

// The update's answer, handled on the main thread: the form is asked for there too.
void OnConsentInformationUpdated(Engine::Weak<ConsentManager> weakManager, StatusSource source,
                                 std::optional<ConsentFormError> error)
{
    AGame::CallOnMainThread([weakManager, source, error]() mutable {
        if (error)
        {
            FailConsentForm(weakManager, source, *error);
            return;
        }
        Engine::IConsentPlatform& platform = Engine::ConsentPlatform::Current();
        // Checked only after the update has succeeded. When adverts may already be requested, the
        // form is not asked for and the current status becomes the result.
        if (platform.CanRequestAds())
        {
            source.TrySetResult(platform.GetConsentStatus());
            return;
        }
        platform.LoadAndShowConsentFormIfRequired([weakManager, source](std::optional<ConsentFormError> formError) {
            OnConsentFormClosed(weakManager, source, std::move(formError));
        });
    });
}

} // namespace

bool ConsentManager::PPToSConsentReceived() { return ConsentKeyIsSet(PRIVACY_POLICY_AND_TOS_CONSENT_NAME); }
void ConsentManager::SetPPToSConsentReceived(bool value)
{
    WriteConsentKey(PRIVACY_POLICY_AND_TOS_CONSENT_NAME, value);
}
bool ConsentManager::PersonalizedAdsConsentDisplayed()
{
    return ConsentKeyIsSet(PERSONALIZED_ADS_CONSENT_DISPLAYED_NAME);
}
void ConsentManager::SetPersonalizedAdsConsentDisplayed(bool value)
{
    WriteConsentKey(PERSONALIZED_ADS_CONSENT_DISPLAYED_NAME, value);
}
bool ConsentManager::PersonalizedAdsConsentReceived() { return ConsentKeyIsSet(PERSONALIZED_ADS_CONSENT_NAME); }
void ConsentManager::SetPersonalizedAdsConsentReceived(bool value)
{
    WriteConsentKey(PERSONALIZED_ADS_CONSENT_NAME, value);
}

bool ConsentManager::IsSubjectToGDPR()
{
    return Engine::ConsentPlatform::Current().GetPrivacyOptionsRequirementStatus() ==
           Engine::PrivacyOptionsRequirementStatus::Required;
}
bool ConsentManager::CMPConsentObtained()
{
    return Engine::ConsentPlatform::Current().GetConsentStatus() == ConsentStatus::Obtained;
}
bool ConsentManager::CMPConsentNotRequired()
{
    return Engine::ConsentPlatform::Current().GetConsentStatus() == ConsentStatus::NotRequired;
}

Engine::Seq<std::type_index> ConsentManager::GetDependencies()
{
    return Engine::Seq<std::type_index>::FromVector(
        std::vector<std::type_index>{typeid(Networking::INetworkConnectivityManager)});
}

// Needs the manager to be owned by a shared pointer already; shared_from_this throws otherwise, so
// this cannot be called from a constructor.
Engine::Ptr<ConsentManager> ConsentManager::Self()
{
    return std::static_pointer_cast<ConsentManager>(shared_from_this());
}

Engine::Task<> ConsentManager::Load(Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    return RunFlow(Self());
}

// Static, with the manager passed as an owning pointer: the coroutine keeps that pointer across
// its waits, so the manager's memory stays valid even after its object is destroyed below.
Engine::Task<> ConsentManager::RunFlow(Engine::Ptr<ConsentManager> self)
{
    Engine::Ptr<Networking::INetworkConnectivityManager> connectivity;
    // A missing connection is only logged. The flow goes on, and a platform failure is dealt with
    // later in FailConsentForm.
    if (AGame::TryGetService(connectivity) && !connectivity->IsConnected())
        VDEBUG_LOG_ERROR(Core::LogHeader::For<ConsentManager>() + "No internet connection.");
    Engine::Task<> firstFrame = Engine::Tasks::NextFrame();
    co_await firstFrame;
    // Exactly one side starts the platform step: this call when no terms dialog opened, or
    // OnPPAndToSConsentResult once the dialog is answered.
    if (!self->TryGetPPToSConsent())
        self->GetPlatformConsent();
    // With m_SkipPersonalizedAds set and no terms dialog, the flag is already true here and the
    // loop never waits. After a platform error with m_TCFConsentRequired set, it stays false and
    // the loop goes on behind the error dialog.
    while (!self->_confirmationsFinished)
    {
        Engine::Task<> nextFrame = Engine::Tasks::NextFrame();
        co_await nextFrame;
    }
    Engine::Destroy(self->gameObject());
    Engine::Task<> lastFrame = Engine::Tasks::NextFrame();
    co_await lastFrame;
}

Engine::Ptr<ConsentController> ConsentManager::CreateDialog(const Engine::Ptr<Engine::Prefab>& prefab)
{
    Engine::Ptr<Engine::GameObject> dialog = Engine::Instantiate(prefab, m_RootTransform.lock());
    if (!Engine::IsAlive(dialog))
        return nullptr;
    Engine::Ptr<ConsentController> controller = dialog->GetComponent<ConsentController>();
    // IsListening is false when the dialog's Awake threw over a missing button. Each caller takes
    // the null result as "not shown" and moves the flow on itself.
    if (Engine::IsAlive(controller) && controller->IsListening())
        return controller;
    // A dialog that cannot answer would hold the start-up for ever: the flow goes on without it.
    VDEBUG_LOG_ERROR(Core::LogHeader::For<ConsentManager>() + "The dialog '" + prefab->Name() +
                     "' cannot answer (no ConsentController with its three buttons); going on without it");
    Engine::Destroy(dialog);
    return nullptr;
}

bool ConsentManager::TryGetPPToSConsent()
{
    // False tells RunFlow to start the next step itself, so it must be returned on every path that
    // leaves no dialog open.
    if (PPToSConsentReceived() || !m_PrivacyPolicyAndToSPrefab)
        return false;
    Engine::Ptr<ConsentController> dialog = CreateDialog(m_PrivacyPolicyAndToSPrefab);
    if (!dialog)
        return false;
    // Must follow CreateDialog, which has let the dialog's Awake show both accept and reject; this
    // hides reject again.
    dialog->SetAcceptOnlyMode();
    dialog->OnConsentResult().AddListener(
        Engine::Signal<bool>::Callback::BindWeak(Self(), &ConsentManager::OnPPAndToSConsentResult));
    return true;
}

void ConsentManager::OnPPAndToSConsentResult(bool accepted)
{
    // Only an acceptance is written. Any other answer leaves the key as it was, yet the flow moves
    // on in both cases.
    if (accepted)
        SetPPToSConsentReceived(true);
    GetPlatformConsent();
}

void ConsentManager::GetPlatformConsent()
{
    if (m_SkipPersonalizedAds)
        _confirmationsFinished = true;
    else
        TryGetAndroidPAConsent();
}

// The task is not awaited by anyone; the step reports back only through _confirmationsFinished.
void ConsentManager::TryGetAndroidPAConsent() { RunPersonalizedAdsStep(Self()).Forget(); }

Engine::Task<> ConsentManager::RunPersonalizedAdsStep(Engine::Ptr<ConsentManager> self)
{
    ConsentStatus status = ConsentStatus::Unknown;
    Engine::Task<ConsentStatus> form = self->ShowConsentFormIfRequired();
    bool failed = false;
    try
    {
        // Rethrows the exception that FailConsentForm put into the task. The handler only notes
        // the failure, because the error has been logged and passed on for display by then.
        status = co_await form;
    }
    catch (const std::exception&)
    {
        failed = true;
    }
    // The error dialog is showing: the player can only quit.
    if (failed && self->m_TCFConsentRequired)
        co_return;
    // Every platform answer was handed to the main thread, so the status is handled there.
    self->HandleConsentStatus(failed ? ConsentStatus::Unknown : status);
}

// Each case either sets _confirmationsFinished or opens a dialog whose answer sets it. A new case
// must do the same, or RunFlow never ends.
void ConsentManager::HandleConsentStatus(ConsentStatus status)
{
    switch (status)
    {
    case ConsentStatus::Obtained:
        // An obtained status means that the form was answered, not that the answer was yes, so the
        // stored value comes from CanRequestAds.
        SetPersonalizedAdsConsentReceived(Engine::ConsentPlatform::Current().CanRequestAds());
        _confirmationsFinished = true;
        return;
    case ConsentStatus::Required:
        // The platform could not settle it: no personalised adverts, and the start-up goes on.
        VDEBUG_LOG_ERROR(Core::LogHeader::For<ConsentManager>() + "Unable to obtain consent through Google CMP");
        SetPersonalizedAdsConsentReceived(false);
        _confirmationsFinished = true;
        return;
    case ConsentStatus::Unknown:
    case ConsentStatus::NotRequired:
    {
        // The question is put once. On later runs the flow ends here and the answer stored earlier
        // stays untouched.
        if (PersonalizedAdsConsentDisplayed() || !m_PersonalizedAdsPopup)
        {
            _confirmationsFinished = true;
            return;
        }
        Engine::Ptr<ConsentController> dialog = CreateDialog(m_PersonalizedAdsPopup);
        if (!dialog)
        {
            _confirmationsFinished = true;
            return;
        }
        dialog->OnConsentResult().AddListener(
            Engine::Signal<bool>::Callback::BindWeak(Self(), &ConsentManager::OnAndroidConsentResult));
        // Written when the dialog opens, not when it is answered. The flag is left false on this
        // path until OnAndroidConsentResult runs.
        SetPersonalizedAdsConsentDisplayed(true);
        return;
    }
    }
    throw Engine::ArgumentOutOfRangeException("Unexpected consent status", "status");
}

void ConsentManager::OnAndroidConsentResult(bool accepted)
{
    SetPersonalizedAdsConsentReceived(accepted);
    _confirmationsFinished = true;
}

// Returns a task that is still open; the nested platform callbacks complete it. Traced: the update
// brings no error, CanRequestAds is false, the form closes without an error, and the task yields
// the status read at that moment.
Engine::Task<ConsentStatus> ConsentManager::ShowConsentFormIfRequired()
{
    StatusSource source;
    // Weak, so a platform callback that is late or never comes does not keep the manager alive.
    Engine::Weak<ConsentManager> weakSelf = Self();
    Engine::ConsentPlatform::Current().UpdateConsentInformation(
        [weakSelf, source](std::optional<ConsentFormError> error) {
            OnConsentInformationUpdated(weakSelf, source, std::move(error));
        });
    return source.Task();
}

void ConsentManager::ShowErrorMessage(const ConsentFormError& error)
{
    if (!m_TCFConsentRequired)
        return;
    Engine::Weak<ConsentManager> weakSelf = Self();
    // The error is captured by value because this may run after the caller's reference has ended.
    // The manager is checked again for the same delay.
    AGame::CallOnMainThread([weakSelf, error] {
        Engine::Ptr<ConsentManager> self = weakSelf.lock();
        if (!Engine::IsAlive(self))
            return;
        if (error.ErrorCode == ConsentFormError::INTERNET_ERROR)
            self->ShowErrorMessage(self->m_AndroidNoInternet, error.Message);
        else if (error.ErrorCode == ConsentFormError::TIMEOUT_ERROR)
            self->ShowErrorMessage(self->m_AndroidTimeout, error.Message);
        else
            self->ShowErrorMessage(fmt::format("CMP error {}:{}", error.ErrorCode, error.Message), "");
    });
}

void ConsentManager::ShowErrorMessage(const std::string& message, const std::string& detail)
{
    if (!m_ErrorMessagePrefab)
        return;
    Engine::Ptr<Engine::GameObject> dialog = Engine::Instantiate(m_ErrorMessagePrefab, m_RootTransform.lock());
    if (!Engine::IsAlive(dialog))
        return;
    if (Engine::Ptr<ErrorMessageDisplay> display = dialog->GetComponent<ErrorMessageDisplay>();
        Engine::IsAlive(display))
        display->DisplayMessage(message, true, detail);
}

// The keys are the names used in the asset's data, so renaming a member must not change them. The
// scene reference m_RootTransform is not among them.
void ConsentManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_PrivacyPolicyAndToSPrefab", m_PrivacyPolicyAndToSPrefab);
    context.Read(fields, "_SkipPersonalizedAds", m_SkipPersonalizedAds);
    context.ReadReference(fields, "_PersonalizedAdsPopup", m_PersonalizedAdsPopup);
    context.ReadReference(fields, "_ErrorMessagePrefab", m_ErrorMessagePrefab);
    context.Read(fields, "_TCFConsentRequired", m_TCFConsentRequired);
    context.Read(fields, "_AndroidNoInternet", m_AndroidNoInternet);
    context.Read(fields, "_AndroidTimeout", m_AndroidTimeout);
    context.ReadReference(fields, "_ATTInfoPrefab", m_ATTInfoPrefab);
}

} // namespace Vesk::Consent
