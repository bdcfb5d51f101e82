/*
 * Exercises the components a news item can carry: a command button, a reward and a picture-only
 * window. Entries are built with components, handed to StartManager and found again by index in
 * NewsInstances(), which keeps the order of the entries here. InvokeAction is the step the command
 * and reward tests share, and they check its return value against the relayed ActionInvoked event
 * and, for commands, the recorded action. Doubles for rewards and web assets count calls, so a
 * repeated or unwanted call shows up as a number.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/news/NewsActionComponents.h"
#include "liveops/news/tests/NewsTestSupport.h"
#include "progression/controlexpressions/ControlExpressionsManager.h"
#include "rewards/core/IRewardInstance.h"

namespace NewsComponentTests
{

using namespace Vesk::NewsSystem;
using namespace Vesk::NewsSystem::Testing;
using Engine::LogLevel;
using Vesk::ControlExpressions::ControlExpressionsManager;
using Vesk::Core::GlobalManager::AGame;

// Reward double whose answer to a claim is set through Grants. Claimed follows Grants, so a
// refused claim leaves the reward open for another attempt.
class CountingReward final : public ARewardNewsComponent
{
public:
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> Reward() const override { return nullptr; }
    bool IsAlreadyClaimed(NewsInstance& /*owner*/) override { return Claimed; }
    bool ClaimReward(NewsInstance& /*owner*/) override
    {
        // Counts attempts rather than successes, so a refused claim is part of the total too.
        ++Claims;
        Claimed = Grants;
        return Grants;
    }
    bool Claimed = false;
    bool Grants = true;
    int Claims = 0;
};

class NewsComponentTest : public NewsCommandFixture
{
};

TEST_F(NewsComponentTest, ACommandRecordsTheActionOnlyWhenItRan)
{
    StartExpressions();
    StartManager({CommandEntry("ok", "ok"), CommandEntry("fail", "fail"), CommandEntry("unknown", "nothing"),
                  CommandEntry("ok_close", "ok_close")});
    struct Case
    {
        const char* id;
        bool runs;
        bool closes;
    };
    // Same order as the entries above, because the loop pairs cases[i] with NewsInstances()[i].
    const Case cases[] = {
        {"ok", true, false}, {"fail", false, false}, {"unknown", false, false}, {"ok_close", true, true}};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto instance = manager->NewsInstances()[i];
        Engine::Ptr<ControlExpressionNewsComponent> command;
        ASSERT_TRUE(instance->TryGetComponentOfType(command));
        EXPECT_EQ(command->GetControlExpressionButtonText(), std::string("Go ") + cases[i].id);
        int relayed = 0;
        instance->ActionInvoked().AddListener([&relayed] { ++relayed; });
        EXPECT_EQ(command->InvokeAction(*instance), cases[i].runs) << cases[i].id;
        EXPECT_EQ(command->ShouldCloseWindowOnInvoke(), cases[i].closes) << cases[i].id;
        Engine::DateTime at;
        EXPECT_EQ(manager->HasNewsActionCompleted(cases[i].id, at), cases[i].runs) << cases[i].id;
        EXPECT_EQ(relayed, cases[i].runs ? 1 : 0) << cases[i].id;
    }
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Invalid control expression"));

    // Without the command service a button does nothing.
    Engine::DestroyImmediate(expressions->gameObject());
    Engine::Ptr<ControlExpressionNewsComponent> command;
    ASSERT_TRUE(manager->NewsInstances()[0]->TryGetComponentOfType(command));
    manager->ClearHistory();
    EXPECT_FALSE(command->InvokeAction(*manager->NewsInstances()[0]));
}

TEST_F(NewsComponentTest, AClaimedRewardIsNeverClaimedAgain)
{
    auto reward = Engine::MakeObject<CountingReward>();
    NewsEntry entry = Entry("gift");
    entry.SetComponents({reward});
    StartManager({entry});
    const auto instance = manager->NewsInstances()[0];
    int relayed = 0;
    instance->ActionInvoked().AddListener([&relayed] { ++relayed; });

    reward->Grants = false;
    EXPECT_FALSE(reward->InvokeAction(*instance));
    reward->Grants = true;
    EXPECT_TRUE(reward->InvokeAction(*instance));
    EXPECT_FALSE(reward->InvokeAction(*instance));
    // Refused call: Claims 1, Claimed false. Granted call: Claims 2, Claimed true. The third call
    // returns false with Claims still 2, so it stopped at IsAlreadyClaimed and never reached
    // ClaimReward. The single relayed action belongs to the granted claim.
    EXPECT_EQ(reward->Claims, 2);
    EXPECT_EQ(relayed, 1);
}

TEST_F(NewsComponentTest, APictureOnlyItemHasItsOwnPictureAndFallsBackToTheDetailWindow)
{
    // Registered before StartManager because the component asks for its picture while the manager
    // loads the entry: one picture exists right after the start.
    auto web = Engine::MakeObject<RecordingWebAssets>();
    AGame::RegisterService<Vesk::WebAssets::WebAssetManager>(web);
    auto imageOnly = Engine::MakeObject<NewsImageOnlyWindowComponent>("https://cdn.example.com/only.png");
    NewsEntry entry = Entry("picture");
    entry.SetComponents({imageOnly});
    StartManager({entry});
    ASSERT_EQ(web->Own.size(), 1u);
    EXPECT_EQ(imageOnly->MainImage(), web->Own[0]);
    EXPECT_EQ(web->Own[0]->Address(), "https://cdn.example.com/only.png");
    // The picture object exists, but its download has not been requested yet.
    EXPECT_EQ(web->Own[0]->Loads, 0);

    // A second Initialize replaces the picture: the old one is disposed once and a new one is
    // created, so the component does not hold on to two.
    imageOnly->Initialize();
    ASSERT_EQ(web->Own.size(), 2u);
    EXPECT_EQ(web->Own[0]->Disposals, 1);
    EXPECT_EQ(imageOnly->MainImage(), web->Own[1]);

    // No window manager here: nothing opens, but the missing window is reported first.
    EXPECT_EQ(manager->OpenNewsDetailWindow(manager->NewsInstances()[0], "list", false), nullptr);
    EXPECT_TRUE(
        WasLogged(LogLevel::Error, "[NewsManager] Image only window definition is null, opening as regular window"));

    auto bad = Engine::MakeObject<NewsImageOnlyWindowComponent>("javascript:alert(1)");
    bad->Initialize();
    EXPECT_EQ(bad->MainImage(), nullptr);
    // Still 2: the refused address did not create a picture at all.
    EXPECT_EQ(web->Own.size(), 2u);
    // Services are registered globally, so the double is taken out again before another test runs.
    AGame::UnregisterService<Vesk::WebAssets::WebAssetManager>(web);
}

} // namespace NewsComponentTests
