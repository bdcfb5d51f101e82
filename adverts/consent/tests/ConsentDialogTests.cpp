/*
 * Tests the consent dialog, the error dialog and the privacy button on objects built from the
 * shared test templates. The fixtures build the objects and press their buttons; the tests then
 * read recorded answers, visible state, the log and the platform's journal. Destruction and the
 * platform's answers take effect over frames, so tests that depend on them call Step before they
 * check.
 */
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/consent/GoogleGDPRConsentButton.h"
#include "adverts/testing/ConsentDialogs.h"
#include "platform/runtime/Application.h"
#include "ui/statecontrols/toggles/ToggleObjects.h"

namespace Vesk::Consent::DialogTests
{
namespace
{
using namespace Vesk::Consent::Testing;
using Strings = std::vector<std::string>;

// The listener added by MakeDialog writes into this fixture's vector, so an answer that is raised
// twice shows up as two entries.
class ConsentDialogTest : public ConsentGameFixture
{
protected:
    /// A dialog made from a template with `buttons`, answers recorded in `answers`.
    Engine::Ptr<ConsentController> MakeDialog(std::vector<std::string> buttons = {"Accept", "Reject", "Continue"})
    {
        Engine::Instantiate(ConsentDialogTemplate(opened, std::move(buttons)));
        // The dialog is taken from the list in `opened`, where the newest one is last, and not
        // from Instantiate's result.
        auto dialog = opened.Dialogs.back().lock();
        dialog->OnConsentResult().AddListener([this](bool accepted) { answers.push_back(accepted); });
        return dialog;
    }

    std::vector<bool> answers;
};

TEST_F(ConsentDialogTest, AMissingButtonFailsTheDialogWhenItIsCreated)
{
    struct Case
    {
        Strings Buttons;
        std::string Error;
    };
    // Each case leaves out one button and expects the error to name exactly that one.
    for (const Case& missing : {Case{{"Reject", "Continue"}, "AcceptButton reference missing"},
                                Case{{"Accept", "Continue"}, "RejectButton reference missing"},
                                Case{{"Accept", "Reject"}, "ContinueButton reference missing"}})
    {
        SCOPED_TRACE(missing.Error);
        // Cleared in each round so that the entry found must come from this case.
        log().Clear();
        MakeDialog(missing.Buttons);
        // The exception is expected in the log and not as a throw from MakeDialog, which is why
        // the manager has to ask IsListening after it creates a dialog.
        EXPECT_TRUE(log().ContainsFragment("MissingReferenceException: " + missing.Error));
    }
}

TEST_F(ConsentDialogTest, AContinueOnlyDialogAnswersFalse)
{
    auto dialog = MakeDialog();
    EXPECT_FALSE(ShownButton(dialog->m_ContinueButton)) << "accept and reject are offered first";
    dialog->SetContinueOnlyMode();
    EXPECT_FALSE(ShownButton(dialog->m_AcceptButton));
    EXPECT_FALSE(ShownButton(dialog->m_RejectButton));
    ASSERT_TRUE(ShownButton(dialog->m_ContinueButton));
    PressButton(dialog->m_ContinueButton);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(ConsentDialogTest, ADialogAnswersOnceThenDestroysItself)
{
    auto dialog = MakeDialog();
    // The dialog holds its buttons weakly, so this pointer is what keeps the button available for
    // the checks after the destruction.
    auto reject = dialog->m_RejectButton.lock();
    PressButton(dialog->m_AcceptButton);
    // A second click before the next frame, while the dialog still exists. The answers must stay
    // {true} and not become {true, false}.
    reject->Press();
    EXPECT_EQ(answers, std::vector<bool>{true});
    Step();
    EXPECT_FALSE(Engine::IsAlive(dialog));
    // Reading the dead dialog is possible because `dialog` still owns its memory. OnDestroy must
    // have emptied both its own signal and the button's.
    EXPECT_FALSE(dialog->OnConsentResult().HasListeners());
    EXPECT_FALSE(reject->onClick().HasListeners());
}

TEST_F(ConsentDialogTest, TheErrorDialogShowsItsTextsAndItsQuitButtonQuits)
{
    Engine::Instantiate(ErrorDialogTemplate(opened));
    auto display = opened.Errors.back().lock();
    display->DisplayMessage("no way", false, "the detail");
    EXPECT_EQ(display->m_MessageText.lock()->text(), "no way");
    EXPECT_EQ(display->m_ErrorDetailText.lock()->text(), "the detail");
    EXPECT_FALSE(ShownButton(display->m_QuitButton));
    // The second call has to bring back the button that the first one hid.
    display->DisplayMessage("no way", true);
    ASSERT_TRUE(ShownButton(display->m_QuitButton));
    // Showing the button alone must not quit; only the press below may.
    EXPECT_FALSE(Engine::Application::isQuitRequested());
    PressButton(display->m_QuitButton);
    EXPECT_TRUE(Engine::Application::isQuitRequested());
}

class PrivacyButtonTest : public ConsentDialogTest
{
protected:
    void MakeButton()
    {
        auto object = Engine::GameObject::Create("Privacy");
        button = object->AddComponent<GoogleGDPRConsentButton>();
        clickable = Engine::GameObject::Create("Button", object->transform())->AddComponent<Engine::Button>();
        toggle = Engine::GameObject::Create("Disabled", object->transform())
                     ->AddComponent<StateControls::Toggle::ToggleActiveObjects>();
        button->m_Button = clickable;
        button->m_DisableToggle = toggle;
        // The references are set before this step because Start uses them to add the click
        // listener and set the toggle.
        Step();
    }

    Engine::Ptr<GoogleGDPRConsentButton> button;
    Engine::Ptr<Engine::Button> clickable;
    Engine::Ptr<StateControls::Toggle::ToggleActiveObjects> toggle;
};

TEST_F(PrivacyButtonTest, ShowsAsDisabledOnlyWhenThePrivacyOptionsAreNotRequired)
{
    using Status = Engine::PrivacyOptionsRequirementStatus;
    for (auto [status, disabled] :
         {std::pair{Status::Unknown, false}, std::pair{Status::Required, false}, std::pair{Status::NotRequired, true}})
    {
        SCOPED_TRACE(static_cast<int>(status));
        platform->PrivacyOptionsStatus = status;
        // A new button for each status, since Start reads the status only once. The earlier
        // buttons are simply replaced in the fixture.
        MakeButton();
        EXPECT_EQ(toggle->State(), disabled);
    }
}

TEST_F(PrivacyButtonTest, AFormErrorIsLoggedAndTheStateIsUpdatedAgainOnTheMainThread)
{
    platform->PrivacyOptionsStatus = Engine::PrivacyOptionsRequirementStatus::Required;
    MakeButton();
    ASSERT_FALSE(toggle->State());
    platform->PrivacyOptionsForm = {Engine::ConsentFormError{3, "form broke"}, 1, true};
    clickable->Press();
    // Changed only after the press. The toggle was false before, so it can become true only if the
    // state is read again once the form has answered, here with an error.
    platform->PrivacyOptionsStatus = Engine::PrivacyOptionsRequirementStatus::NotRequired;
    EXPECT_EQ(platform->Journal().back(), "ShowPrivacyOptionsForm");
    Step(3);
    EXPECT_TRUE(log().Contains("GoogleGDPRConsentButton Error showing privacy options form with error: form broke"));
    EXPECT_TRUE(toggle->State());
    // The platform must have recorded no call from a thread other than the test's, which covers
    // the status read made after the form's answer.
    EXPECT_EQ(platform->CallsOffThread(std::this_thread::get_id()), Strings{});
}

} // namespace
} // namespace Vesk::Consent::DialogTests
