/*
 * Checks the manager and the conditions built on it through the shared fixture, which supplies the
 * manager, the windows and the clock. The tests cover showing and cooldown, the way a rating leads
 * to the store or to being asked again, a missing variable, and conditions evaluated with and
 * without the service.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "integrations/links/SimpleExternalLink.h"
#include "integrations/rateapp/RateAppConditions.h"
#include "integrations/rateapp/tests/RateAppTestSupport.h"
#include "platform/runtime/Application.h"
#include "platform/testing/LogCapture.h"

namespace Vesk::RateApp::Testing
{
namespace
{

using Engine::Application;

class RateAppManagerTest : public RateAppFixture
{
};

TEST_F(RateAppManagerTest, ShowingOpensTheWindowAndRestsThePromptForItsCooldown)
{
    auto rate = MakeManager();
    EXPECT_TRUE(AGame::IsServiceRegisteredWith<IRateAppManager>(rate));
    EXPECT_TRUE(rate->IsReadyToShow());
    Engine::Ptr<View::WindowDetail> detail;
    ASSERT_TRUE(rate->TryShowRateAppWindow(detail));
    ASSERT_NE(detail, nullptr);
    Step(30);
    EXPECT_TRUE(windows->IsWindowOpened(window));
    EXPECT_NEAR(CooldownMinutesLeft(), 30.0, 0.1);
    EXPECT_FALSE(rate->TryShowRateAppWindow());
    // The cooldown is 30 minutes: after 29 the prompt is still refused, and 2 more bring the total
    // to 31, past its end.
    AdvanceMinutes(29);
    EXPECT_FALSE(rate->IsReadyToShow());
    AdvanceMinutes(2);
    EXPECT_TRUE(rate->IsReadyToShow());

    // Counting is the window's call.
    EXPECT_EQ(rate->NumTimesRateAppShown(), 0);
    // Opening the window left the count at 0, so the 1 expected next comes from this call alone.
    rate->PrepareRateFlow();
    EXPECT_EQ(rate->NumTimesRateAppShown(), 1);
    EXPECT_EQ(shownEvents, 1);
    EXPECT_TRUE(results.empty());
}

TEST_F(RateAppManagerTest, ARatingAtTheMinimumGoesToTheStoreAndOneBelowIsAskedAgainOnlyWhenSet)
{
    struct Case
    {
        int rating;
        bool askFilteredAgain;
        bool manualLink;
        std::vector<std::string> opened;
        bool readyAfterCooldown;
    };
    // The default minimum lets 5 through and holds 4 back. The two rows with 4 differ only in the
    // ask-again setting, which decides whether the prompt returns after the cooldown. The last row
    // shows that a manual link replaces the application's store address, and that ask-again does
    // not matter once the player was sent.
    const std::vector<Case> cases{
        {4, false, false, {}, false},
        {4, true, false, {}, true},
        {5, false, false, {"market://details?id=com.vesk.cogfront"}, false},
        {5, true, true, {"https://store"}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // Opened addresses and results are compared as whole lists, so each case has to start with
        // both empty.
        Application::ResetForTests();
        results.clear();
        auto config = Engine::MakeObject<RateAppConfig>();
        config->SetShowRatingWhenRatingWasFilteredOut(cases[i].askFilteredAgain);
        auto rate = MakeManager(config, true, "case" + std::to_string(i), [&](RateAppManager& made) {
            if (!cases[i].manualLink)
                return;
            auto link = Engine::MakeObject<ExternalLinks::SimpleExternalLink>();
            link->SetDefaultLink("https://store");
            made.SetManualStoreLink(link);
        });
        bool continued = false;
        rate->CompleteRateFlow(cases[i].rating, [&continued] { continued = true; });
        EXPECT_TRUE(continued) << "case " << i;
        EXPECT_EQ(results, std::vector<std::optional<int>>{cases[i].rating}) << "case " << i;
        EXPECT_TRUE(rate->UserRatedApp()) << "case " << i;
        EXPECT_EQ(rate->UserSentToRateOnStore(), cases[i].rating == 5) << "case " << i;
        EXPECT_EQ(Application::openedURLs(), cases[i].opened) << "case " << i;
        // CompleteRateFlow started the cooldown itself, so even the case that will be asked again
        // is refused at first.
        EXPECT_FALSE(rate->IsReadyToShow()) << "case " << i;
        // One minute more than the cooldown, so what still refuses the prompt afterwards is the
        // rated check.
        AdvanceMinutes(31);
        EXPECT_EQ(rate->IsReadyToShow(), cases[i].readyAfterCooldown) << "case " << i;
        // Removes this case's manager before the next round makes its own.
        Engine::DestroyImmediate(rate->gameObject());
    }
}

TEST_F(RateAppManagerTest, AMissingSentToStoreVariableIsReportedAndReadsAsFalse)
{
    Engine::LogCapture capture;
    auto rate = MakeManager(Engine::MakeObject<RateAppConfig>(), false);
    // The whole list is compared, so a second error during start-up would fail the test too.
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"UserRatedAppOnStore variable is missing"});
    rate->CompleteRateFlow(5, nullptr);
    EXPECT_FALSE(rate->UserSentToRateOnStore());
    EXPECT_TRUE(rate->UserRatedApp());
    // The store page opens even though the sent flag has nowhere to be kept.
    EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{"market://details?id=com.vesk.cogfront"});
    rate->ResetState();
    EXPECT_FALSE(rate->UserRatedApp());
    // Still one error: neither completing the flow nor the reset reports the missing variable
    // again.
    EXPECT_EQ(capture.Errors().size(), 1u);
}

TEST_F(RateAppManagerTest, ConditionsWithoutTheServiceAreFalseAndSayWhy)
{
    Engine::LogCapture capture;
    HasRatedAppCondition rated;
    // With IsFalse, a player who has not rated would satisfy the condition, so the false result
    // below comes from the missing service and not from the rule.
    rated.SetActivationRule(Conditions::BoolActivationRule::IsFalse);
    NumTimesRateAppShownCondition shown;
    Cogfront::RateAppShown everShown;
    EXPECT_FALSE(rated.Evaluate());
    EXPECT_FALSE(shown.Evaluate());
    EXPECT_FALSE(everShown.Evaluate());
    // Three conditions were evaluated but two messages are expected: RateAppShown returns false
    // without logging.
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{
                  "Could not evaluate condition of type HasRatedAppCondition - IRateAppManager service not found",
                  "Could not evaluate condition of type NumTimesRateAppShownCondition - IRateAppManager service not "
                  "found"}));

    auto rate = MakeManager();
    rate->PrepareRateFlow();
    // A rating of 2 is too low for the store but still marks the player as rated, so the IsFalse
    // condition now fails because of its rule.
    rate->CompleteRateFlow(2, nullptr);
    EXPECT_FALSE(rated.Evaluate());
    // One PrepareRateFlow call made the count 1, which meets an activation value of 1.
    shown.SetActivationValue(1);
    EXPECT_TRUE(shown.Evaluate());
    EXPECT_TRUE(everShown.Evaluate());
}

} // namespace
} // namespace Vesk::RateApp::Testing
