/*
 * Checks text sharing against a scripted Java bridge that keeps a journal of calls and their
 * arguments. One test follows the whole successful path for both content types; the other walks
 * through three ways to fail and looks for their log lines. A bridge stays installed until it is
 * replaced or removed, so the order of the installs matters.
 */
#include "integrations/share/NativeShare.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/AndroidJava.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/ScriptedAndroidBridge.h"

namespace Vesk::Integrations::NativeShareTests
{
namespace
{

class NativeShareTest : public Engine::EngineFixture
{
protected:
    void TearDown() override
    {
        // Removes the bridge so that a later test starts without one, as the failure test's first
        // call needs.
        Engine::AndroidJava::SetBridge(nullptr);
        EngineFixture::TearDown();
    }
    static std::string Text(const Engine::Any& value) { return value.As<std::string>(); }
};

TEST_F(NativeShareTest, ASendIntentCarriesTheSubjectTextAndTypeAndStartsFromTheActivity)
{
    for (const bool asJson : {false, true})
    {
        // A new bridge for each round, so the journal holds only this round's calls and the fixed
        // indexes below stay right.
        const auto bridge = Engine::ScriptedAndroidBridge::Install();
        bridge->staticFields["android.content.Intent.ACTION_SEND"] =
            Engine::Any(std::string("android.intent.action.SEND"));
        bridge->staticFields["android.content.Intent.EXTRA_SUBJECT"] =
            Engine::Any(std::string("android.intent.extra.SUBJECT"));
        bridge->staticFields["android.content.Intent.EXTRA_TEXT"] =
            Engine::Any(std::string("android.intent.extra.TEXT"));
        NativeShare::ShareText("Play Cogfront!", "Cogfront", asJson);
        // Each constant is read just before the call that uses it. Counting from 0, entry 2 is
        // `setAction`, entries 4 and 6 are the two `putExtra` calls and entry 7 is `setType`; the
        // argument checks below use these positions.
        const std::vector<std::string> expected = {"new android.content.Intent",
                                                   "android.content.Intent.ACTION_SEND",
                                                   "android.content.Intent.setAction",
                                                   "android.content.Intent.EXTRA_SUBJECT",
                                                   "android.content.Intent.putExtra",
                                                   "android.content.Intent.EXTRA_TEXT",
                                                   "android.content.Intent.putExtra",
                                                   "android.content.Intent.setType",
                                                   "activity.startActivity"};
        ASSERT_EQ(bridge->journal, expected);
        EXPECT_EQ(Text(bridge->journalArguments[2][0]), "android.intent.action.SEND");
        EXPECT_EQ(Text(bridge->journalArguments[4][0]), "android.intent.extra.SUBJECT");
        // The function takes the text first but sends the subject first, so these checks would
        // catch the two being swapped.
        EXPECT_EQ(Text(bridge->journalArguments[4][1]), "Cogfront");
        EXPECT_EQ(Text(bridge->journalArguments[6][0]), "android.intent.extra.TEXT");
        EXPECT_EQ(Text(bridge->journalArguments[6][1]), "Play Cogfront!");
        EXPECT_EQ(Text(bridge->journalArguments[7][0]), asJson ? "text/json" : "text/plain");
    }
}

TEST_F(NativeShareTest, WithoutTheAndroidPlayerOrOnAJavaErrorNothingIsStartedAndTheFailureIsLogged)
{
    // No bridge is installed yet, so this call takes the early warning path.
    NativeShare::ShareText("text", "subject", false);
    EXPECT_TRUE(log().ContainsFragment("[NativeShare] Text sharing needs the Android player"));

    // This bridge has an activity but no static fields, so reading the first constant fails and
    // `startActivity` is not reached.
    const auto bridge = Engine::ScriptedAndroidBridge::Install();
    NativeShare::ShareText("text", "subject", false);
    EXPECT_TRUE(log().ContainsFragment("java.lang.NoSuchFieldError: android.content.Intent.ACTION_SEND"));
    EXPECT_TRUE(bridge->CallsOf("activity.").empty());

    // Passing false installs a bridge without a current activity, which gives the third failure.
    const auto noActivity = Engine::ScriptedAndroidBridge::Install(false);
    NativeShare::ShareText("text", "subject", false);
    EXPECT_TRUE(log().ContainsFragment("[NativeShare] No current activity to share from"));
}

} // namespace
} // namespace Vesk::Integrations::NativeShareTests
