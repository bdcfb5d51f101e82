/*
 * Drives the start-up consent flow of ConsentManager against a scripted platform and recorded
 * dialogs. A test first sets stored preferences and the platform's answers, then calls StartFlow,
 * which starts the load, and moves time on with Step, so checks before and after a Step pin down
 * the frame in which something happens. The answers are then read in three places: the dialogs in
 * `opened`, the calls in the platform's journal and the preference file. Everything StartFlow
 * reads must be set before it runs.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/consent/ConsentManager.h"
#include "adverts/testing/ConsentDialogs.h"
#include "backend/api/INetworkConnectivityManager.h"
#include "platform/runtime/Application.h"
#include "platform/storage/PreferenceStore.h"

namespace Vesk::Consent::ManagerTests
{
namespace
{
using namespace Vesk::Consent::Testing;
using GameTests::AGame;
using Strings = std::vector<std::string>;

// The keys come from the manager itself, so a changed key value moves the tests along with it and
// does not make them fail.
constexpr const char* kTerms = ConsentManager::PRIVACY_POLICY_AND_TOS_CONSENT_NAME;
constexpr const char* kDisplayed = ConsentManager::PERSONALIZED_ADS_CONSENT_DISPLAYED_NAME;
constexpr const char* kConsent = ConsentManager::PERSONALIZED_ADS_CONSENT_NAME;

// Replaces the connectivity service in the one test that loads while offline; both answers agree,
// whichever of them is asked.
class OfflineConnectivity final : public Engine::Object, public Networking::INetworkConnectivityManager
{
public:
    bool IsConnected() const override { return false; }
    Networking::ConnectivityState State() const override { return Networking::ConnectivityState::NotConnected; }
};

class ConsentFlowTest : public ConsentGameFixture
{
protected:
    void TearDown() override
    {
        // The test's own reference goes first, so it does not keep the component alive during the
        // base fixture's teardown.
        manager.reset();
        ConsentGameFixture::TearDown();
    }

    /// A manager with every dialog template, its load started.
    void StartFlow()
    {
        // A second call in one test replaces `manager` and `load`, but `opened` keeps growing:
        // after a run with two dialogs, the next new one would be Dialog(2).
        manager = Engine::GameObject::Create("Consent")->AddComponent<ConsentManager>();
        manager->m_PrivacyPolicyAndToSPrefab = ConsentDialogTemplate(opened);
        manager->m_PersonalizedAdsPopup = ConsentDialogTemplate(opened);
        manager->m_ErrorMessagePrefab = ErrorDialogTemplate(opened);
        manager->m_SkipPersonalizedAds = skip;
        manager->m_TCFConsentRequired = consentRequired;
        // Load comes last because the templates and both switches are plain fields that must hold
        // their values when the flow reads them.
        load = manager->Load(nullptr);
    }

    /// The preference as the file on disk holds it.
    int Saved(const char* key) const
    {
        // A second store is built over the same path, so a value that was set in the global store
        // but not written out does not count. The default -1 tells a missing key from a stored 0.
        return Engine::PreferenceStore(Engine::PreferenceStore::Global()->FilePath()).GetInt(key, -1);
    }
    void Preset(const char* key, int value)
    {
        Engine::PreferenceStore::Global()->SetInt(key, value);
        Engine::PreferenceStore::Global()->Save();
    }
    // Dialogs are numbered in the order they opened. The entries are weak, so null means either
    // that too few opened or that this one is gone; tests assert on the result before using it.
    Engine::Ptr<ConsentController> Dialog(size_t index) const
    {
        return index < opened.Dialogs.size() ? opened.Dialogs[index].lock() : nullptr;
    }
    // Matches a whole journal entry exactly and says nothing about order or how often the call was
    // made.
    bool Contains(const Strings& calls, const std::string& call) const
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    Engine::Ptr<ConsentManager> manager;
    Engine::Task<> load;
    // Copied into the manager by StartFlow; a change after that call has no effect on the running
    // flow.
    bool skip = false;
    bool consentRequired = true;
};

// The flow ends in two stages: the first frame finishes the confirmations and destroys the object,
// and only the second completes the load task. Code that waits on the task therefore resumes after
// the object is gone.
TEST_F(ConsentFlowTest, AcceptedTermsAndSkippedAdsFinishAfterOneFrameWithoutDialogOrPlatformCall)
{
    Preset(kTerms, 1);
    skip = true;
    StartFlow();
    EXPECT_FALSE(manager->ConfirmationsFinished());
    Step();
    EXPECT_TRUE(manager->ConfirmationsFinished());
    EXPECT_TRUE(opened.Dialogs.empty());
    EXPECT_TRUE(platform->Journal().empty());
    EXPECT_FALSE(Engine::IsAlive(manager->gameObject())) << "the object is destroyed at the end of that frame";
    EXPECT_FALSE(load.IsCompleted());
    Step();
    EXPECT_TRUE(load.IsCompletedSuccessfully());
}

// The parameter is the player's answer in the game's own dialog: true accepts, false rejects.
class FirstStartTest : public ConsentFlowTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(FirstStartTest, TermsThenTheOwnDialogStoreTheAnswersAndARestartShowsNoDialog)
{
    const bool accepts = GetParam();
    // The platform would already allow ads here, yet the game's own dialog is still expected,
    // since no answer of the player is stored.
    platform->StatusBeforeForm = Engine::ConsentStatus::NotRequired;
    platform->CanRequestAdsBeforeForm = true;
    StartFlow();
    Step();
    auto terms = Dialog(0);
    ASSERT_TRUE(terms);
    EXPECT_TRUE(ShownButton(terms->m_AcceptButton));
    EXPECT_FALSE(ShownButton(terms->m_RejectButton));
    EXPECT_FALSE(ShownButton(terms->m_ContinueButton));
    EXPECT_TRUE(platform->Journal().empty()) << "the platform waits for the terms";

    // There is no Step between this press and the checks below: storing the terms, asking the
    // platform and opening the second dialog all happen without one in this test.
    PressButton(terms->m_AcceptButton);
    EXPECT_EQ(Saved(kTerms), 1);
    auto own = Dialog(1);
    ASSERT_TRUE(own) << "the platform needs no consent and has no answer: the game asks itself";
    EXPECT_TRUE(ShownButton(own->m_AcceptButton));
    EXPECT_TRUE(ShownButton(own->m_RejectButton));
    EXPECT_FALSE(ShownButton(own->m_ContinueButton));
    // The mark is stored as soon as the dialog opens, before the player has answered it.
    EXPECT_EQ(Saved(kDisplayed), 1);
    EXPECT_FALSE(manager->ConfirmationsFinished());

    PressButton(accepts ? own->m_AcceptButton : own->m_RejectButton);
    EXPECT_EQ(Saved(kConsent), accepts ? 1 : 0);
    EXPECT_TRUE(manager->ConfirmationsFinished());
    Step(2);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_FALSE(Engine::IsAlive(terms));
    EXPECT_FALSE(Engine::IsAlive(own));

    // A restart over the same preference file.
    Engine::PreferenceStore::ResetGlobal();
    // Both runs share one platform object, whose journal goes on growing. If the first run left n
    // entries, the restart's calls begin at index n.
    auto before = platform->Journal().size();
    StartFlow();
    Step(3);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(opened.Dialogs.size(), 2u) << "no dialog the second time";
    Strings journal = platform->Journal();
    Strings second(journal.begin() + static_cast<std::ptrdiff_t>(before), journal.end());
    // The restart still refreshes the consent information although an answer is stored, but it
    // stops short of loading the form.
    EXPECT_EQ(second.front(), "UpdateConsentInformation");
    EXPECT_FALSE(Contains(second, "LoadAndShowConsentFormIfRequired"));
    EXPECT_EQ(Saved(kConsent), accepts ? 1 : 0) << "the stored answer stays";
}

INSTANTIATE_TEST_SUITE_P(AcceptOrReject, FirstStartTest, ::testing::Bool());

TEST_F(ConsentFlowTest, DeclinedTermsStoreNothingAndTheFlowGoesOn)
{
    StartFlow();
    Step();
    ASSERT_TRUE(Dialog(0));
    // The result is handed to the manager directly, because the terms dialog shows no reject
    // button that could be pressed.
    manager->OnPPAndToSConsentResult(false);
    // HasKey is asked because a refusal must leave no entry at all, which is different from a
    // stored 0.
    EXPECT_FALSE(Engine::PreferenceStore::Global()->HasKey(kTerms));
    EXPECT_TRUE(Contains(platform->Journal(), "UpdateConsentInformation"));
}

TEST_F(ConsentFlowTest, ObtainedConsentStoresWhetherAdsMayBeRequested)
{
    for (bool canRequest : {true, false})
    {
        SCOPED_TRACE(canRequest);
        Preset(kTerms, 1);
        // The stored value starts as the opposite of the expected one: canRequest true goes from 0
        // to 1, false from 1 to 0. A flow that wrote nothing would fail in both rounds.
        Preset(kConsent, canRequest ? 0 : 1);
        // Each round gets a new platform, so its journal holds no form call from the round before.
        // It must be made current before the flow starts.
        platform = std::make_shared<Engine::ScriptedConsentPlatform>();
        platform->StatusAfterForm = Engine::ConsentStatus::Obtained;
        platform->CanRequestAdsAfterForm = canRequest;
        Engine::ConsentPlatform::SetCurrent(platform);
        StartFlow();
        Step(3);
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        EXPECT_TRUE(Contains(platform->Journal(), "LoadAndShowConsentFormIfRequired"));
        EXPECT_EQ(Saved(kConsent), canRequest ? 1 : 0);
        EXPECT_TRUE(opened.Dialogs.empty());
    }
}

TEST_F(ConsentFlowTest, ConsentStillRequiredAfterTheFormEndsTheFlowWithoutPersonalisedAds)
{
    Preset(kTerms, 1);
    // A yes is stored beforehand so that the 0 expected below can only come from the flow
    // overwriting it.
    Preset(kConsent, 1);
    platform->StatusAfterForm = Engine::ConsentStatus::Required;
    StartFlow();
    Step(3);
    EXPECT_TRUE(log().Contains("[ConsentManager] Unable to obtain consent through Google CMP"));
    EXPECT_EQ(Saved(kConsent), 0) << "a stored yes would still read as consent to the networks";
    EXPECT_TRUE(load.IsCompletedSuccessfully()) << "the start-up does not wait for ever";
}

// One failing platform call and the texts expected from it: OnForm puts the error on the form
// instead of the information update, Message is the main text and Detail the smaller one.
struct ErrorCase
{
    int Code;
    bool OnForm;
    std::string Message;
    std::string Detail;
};

class PlatformErrorTest : public ConsentFlowTest, public ::testing::WithParamInterface<ErrorCase>
{
};

TEST_P(PlatformErrorTest, AMandatoryAnswerShowsTheBlockingErrorDialog)
{
    const ErrorCase& error = GetParam();
    // With the terms already accepted, no terms dialog comes before the failing call, so the list
    // of consent dialogs must stay empty.
    Preset(kTerms, 1);
    (error.OnForm ? platform->Form : platform->Update).Error = Engine::ConsentFormError{error.Code, "it failed"};
    StartFlow();
    // Several more frames than a successful flow takes in these tests, so that a load which
    // wrongly went on would have completed by the check below.
    Step(10);
    EXPECT_TRUE(
        log().Contains("[ConsentManager] Google CMP consent error: (" + std::to_string(error.Code) + ") it failed"));
    ASSERT_EQ(opened.Errors.size(), 1u);
    auto display = opened.Errors[0].lock();
    EXPECT_EQ(display->m_MessageText.lock()->text(), error.Message);
    EXPECT_EQ(display->m_ErrorDetailText.lock()->text(), error.Detail);
    EXPECT_TRUE(ShownButton(display->m_QuitButton));
    EXPECT_FALSE(load.IsCompleted()) << "loading does not continue";
    EXPECT_TRUE(opened.Dialogs.empty());
    PressButton(display->m_QuitButton);
    EXPECT_TRUE(Engine::Application::isQuitRequested());
}

const std::string kNoConnection =
    "Internet connection is necessary to continue. Please restart the game when the connection is established.";
// Codes 4 and 2 show the connection text and move the platform's message to the detail. Code 7 has
// no text of its own, so code and message are joined in the main text, "CMP error 7:it failed",
// and the detail stays empty. The last case shows that a form error is treated like an update
// error.
INSTANTIATE_TEST_SUITE_P(ByCode, PlatformErrorTest,
                         ::testing::Values(ErrorCase{4, false, kNoConnection, "it failed"},
                                           ErrorCase{2, false, kNoConnection, "it failed"},
                                           ErrorCase{7, false, "CMP error 7:it failed", ""},
                                           ErrorCase{4, true, kNoConnection, "it failed"}));

TEST_F(ConsentFlowTest, TimeoutAndInternetErrorsShowTheirOwnTexts)
{
    Preset(kTerms, 1);
    manager = Engine::GameObject::Create("Consent")->AddComponent<ConsentManager>();
    manager->m_ErrorMessagePrefab = ErrorDialogTemplate(opened);
    manager->m_AndroidTimeout = "timed out";
    manager->m_AndroidNoInternet = "offline";
    // ShowErrorMessage is called without Load, so only the error template and the two texts are
    // needed. Code 4 picks the timeout text and code 2 the one for no internet, which the default
    // texts cannot show because they are the same for both.
    manager->ShowErrorMessage(Engine::ConsentFormError{4, "slow"});
    manager->ShowErrorMessage(Engine::ConsentFormError{2, "down"});
    ASSERT_EQ(opened.Errors.size(), 2u);
    EXPECT_EQ(opened.Errors[0].lock()->m_MessageText.lock()->text(), "timed out");
    EXPECT_EQ(opened.Errors[1].lock()->m_MessageText.lock()->text(), "offline");
}

TEST_F(ConsentFlowTest, WithoutAMandatoryAnswerAnErrorGoesOnAsUnknown)
{
    Preset(kTerms, 1);
    // The only switch that differs from the blocking cases: the same code 2 opens the error dialog
    // when an answer is mandatory.
    consentRequired = false;
    platform->Update.Error = Engine::ConsentFormError{2, "offline"};
    StartFlow();
    Step(2);
    EXPECT_TRUE(opened.Errors.empty());
    auto own = Dialog(0);
    ASSERT_TRUE(own) << "an unknown status asks with the game's own dialog";
    PressButton(own->m_AcceptButton);
    Step(2);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(Saved(kConsent), 1);
}

TEST_F(ConsentFlowTest, OfflineAtLoadIsLoggedAndTheFlowGoesOn)
{
    // Registered before the flow starts, because the log line is expected straight after Load,
    // before any frame has run.
    AGame::RegisterService<Networking::INetworkConnectivityManager>(std::make_shared<OfflineConnectivity>());
    Preset(kTerms, 1);
    skip = true;
    StartFlow();
    EXPECT_TRUE(log().Contains("[ConsentManager] No internet connection."));
    Step(2);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
}

TEST_F(ConsentFlowTest, WorkerThreadAnswersAreHandledOnTheMainThread)
{
    Preset(kTerms, 1);
    platform->Update = {std::nullopt, 1, true};
    platform->Form = {std::nullopt, 1, true};
    // The form settles nothing in this script, so the game's own dialog follows and its thread can
    // be checked too.
    platform->StatusAfterForm = Engine::ConsentStatus::NotRequired;
    StartFlow();
    Step(6);
    EXPECT_TRUE(Contains(platform->Journal(), "LoadAndShowConsentFormIfRequired"));
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // calls that came from the wrong thread.
    EXPECT_EQ(platform->CallsOffThread(std::this_thread::get_id()), Strings{})
        << "the form and the status are asked for on the main thread, after the answers got there";
    // One comparison checks two things: exactly one dialog was made, and it was made on the main
    // thread.
    ASSERT_EQ(opened.MadeOnMainThread, std::vector<bool>{true});
    EXPECT_EQ(Saved(kDisplayed), 1);
    PressButton(Dialog(0)->m_RejectButton);
    Step(2);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
}

TEST_F(ConsentFlowTest, AWorkerThreadErrorShowsTheErrorDialogOnTheMainThread)
{
    Preset(kTerms, 1);
    platform->Update = {Engine::ConsentFormError{4, "late"}, 0, true};
    StartFlow();
    // The frames are stepped one by one, as a single Step(2) could not show that the first one
    // still has no dialog.
    Step();
    EXPECT_TRUE(opened.Errors.empty()) << "the answer waits for the main thread's next frame";
    Step();
    EXPECT_EQ(opened.Errors.size(), 1u);
}

TEST_F(ConsentFlowTest, ADialogTemplateWithoutContinueButtonFailsWhenCreatedAndTheFlowGoesOnWithoutIt)
{
    platform->StatusBeforeForm = Engine::ConsentStatus::NotRequired;
    platform->CanRequestAdsBeforeForm = true;
    for (bool terms : {true, false})
    {
        SCOPED_TRACE(terms ? "terms" : "own dialog");
        // Without this the messages of the first round would satisfy the checks of the second.
        log().Clear();
        // StartFlow is not used here because it would give the manager complete templates; each
        // round sets just the one template that lacks its button.
        manager = Engine::GameObject::Create("Consent")->AddComponent<ConsentManager>();
        (terms ? manager->m_PrivacyPolicyAndToSPrefab : manager->m_PersonalizedAdsPopup) =
            ConsentDialogTemplate(opened, {"Accept", "Reject"});
        load = manager->Load(nullptr);
        Step(3);
        EXPECT_TRUE(log().ContainsFragment("MissingReferenceException: ContinueButton reference missing"));
        EXPECT_TRUE(log().ContainsFragment("[ConsentManager] The dialog 'ConsentDialog' cannot answer"));
        EXPECT_TRUE(load.IsCompletedSuccessfully()) << "the start-up does not wait for a dialog that cannot answer";
    }
}

} // namespace
} // namespace Vesk::Consent::ManagerTests
