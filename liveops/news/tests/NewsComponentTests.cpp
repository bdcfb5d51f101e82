#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/news/NewsActionComponents.h"
#include "liveops/news/tests/NewsTestSupport.h"
#include "progression/controlexpressions/AControlExpressionAction.h"
#include "progression/controlexpressions/ControlExpressionsManager.h"
#include "progression/controlexpressions/IControlExpressionHandler.h"
#include "rewards/core/IRewardInstance.h"

namespace NewsComponentTests
{

using namespace Vesk::NewsSystem;
using namespace Vesk::NewsSystem::Testing;
using Engine::LogLevel;
using Vesk::ControlExpressions::AControlExpressionAction;
using Vesk::ControlExpressions::ControlExpressionsManager;
using Vesk::ControlExpressions::IControlExpressionHandler;
using Vesk::Core::GlobalManager::AGame;

class ScriptedAction final : public AControlExpressionAction
{
public:
    ScriptedAction(bool succeeds, bool closes) : _succeeds(succeeds), _closes(closes) {}
    bool InvokeAction() override { return _succeeds; }
    bool ShouldCloseWindowOnInvoke() override { return _closes; }

private:
    bool _succeeds;
    bool _closes;
};

// "ok", "ok_close" and "fail" are known commands.
class ScriptedHandler final : public Engine::Object, public IControlExpressionHandler
{
public:
    bool CanHandle(const std::string& command) override
    {
        return command == "ok" || command == "ok_close" || command == "fail";
    }
    Engine::Ptr<AControlExpressionAction> CreateAction(const std::string& command) override
    {
        return Engine::MakeObject<ScriptedAction>(command != "fail", command == "ok_close");
    }
};

class CountingReward final : public ARewardNewsComponent
{
public:
    Engine::Ptr<Vesk::Rewards::IRewardInstance> Reward() const override { return nullptr; }
    bool IsAlreadyClaimed(NewsInstance& /*owner*/) override { return Claimed; }
    bool ClaimReward(NewsInstance& /*owner*/) override
    {
        ++Claims;
        Claimed = Grants;
        return Grants;
    }
    bool Claimed = false;
    bool Grants = true;
    int Claims = 0;
};

class NewsComponentTest : public NewsFixture
{
protected:
    void StartExpressions()
    {
        expressions = Engine::GameObject::Create("Expressions")->AddComponent<ControlExpressionsManager>();
        expressions->SetHandlers({Engine::MakeObject<ScriptedHandler>()});
        ASSERT_TRUE(expressions->Load(nullptr).IsCompletedSuccessfully());
    }
    NewsEntry CommandEntry(const std::string& id, const std::string& command)
    {
        NewsEntry entry = Entry(id);
        entry.SetControlExpression(command);
        entry.SetControlText("Go " + id);
        return entry;
    }

    Engine::Ptr<ControlExpressionsManager> expressions;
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
    EXPECT_EQ(reward->Claims, 2);
    EXPECT_EQ(relayed, 1);
}

TEST_F(NewsComponentTest, APictureOnlyItemHasItsOwnPictureAndFallsBackToTheDetailWindow)
{
    auto web = Engine::MakeObject<RecordingWebAssets>();
    AGame::RegisterService<Vesk::WebAssets::WebAssetManager>(web);
    auto imageOnly = Engine::MakeObject<NewsImageOnlyWindowComponent>("https://cdn.example.com/only.png");
    NewsEntry entry = Entry("picture");
    entry.SetComponents({imageOnly});
    StartManager({entry});
    ASSERT_EQ(web->Own.size(), 1u);
    EXPECT_EQ(imageOnly->MainImage(), web->Own[0]);
    EXPECT_EQ(web->Own[0]->Address(), "https://cdn.example.com/only.png");
    EXPECT_EQ(web->Own[0]->Loads, 0);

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
    EXPECT_EQ(web->Own.size(), 2u);
    AGame::UnregisterService<Vesk::WebAssets::WebAssetManager>(web);
}

} // namespace NewsComponentTests
