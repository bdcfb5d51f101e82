/*
 * Tests the manager's handler lookup inside a game fixture, using small handlers that match by
 * prefix and build actions whose label shows which handler made them. The fixture creates the game
 * first, then adds the manager and loads it, so each test body starts with a finished load. One
 * test covers the service lookup, the other runs a table of commands against a single ordered
 * handler list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/scene/GameObject.h"
#include "progression/controlexpressions/ControlExpressionsManager.h"

namespace ControlExpressionTests
{

using Vesk::ControlExpressions::AControlExpressionAction;
using Vesk::ControlExpressions::ControlExpressionsManager;
using Vesk::ControlExpressions::IControlExpressionHandler;

class LabelAction : public AControlExpressionAction
{
public:
    explicit LabelAction(std::string text) : label(std::move(text)) {}
    std::string label;
    bool InvokeAction() override { return true; }
    bool ShouldCloseWindowOnInvoke() override { return false; }
};

// Handles commands starting with its prefix; `builds` false makes it fail to build the action.
class PrefixHandler : public Engine::Object, public IControlExpressionHandler
{
public:
    PrefixHandler(std::string text, bool doesBuild = true) : prefix(std::move(text)), builds(doesBuild) {}
    std::string prefix;
    bool builds;
    bool CanHandle(const std::string& command) override { return command.starts_with(prefix); }
    Engine::Ptr<AControlExpressionAction> CreateAction(const std::string& command) override
    {
        // Joining prefix and command makes the label name its handler: prefix "o" with command
        // "other" gives "o:other".
        return builds ? Engine::MakeObject<LabelAction>(prefix + ":" + command) : nullptr;
    }
};

class ControlExpressionTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        manager = Engine::GameObject::Create("ControlExpressions")->AddComponent<ControlExpressionsManager>();
        // Nothing here waits for the task, so the load has to be complete on return. A fatal
        // failure in SetUp also keeps the test body from running.
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }

    Engine::Ptr<ControlExpressionsManager> manager;
};

TEST_F(ControlExpressionTest, IsAServiceUnderItsOwnClass)
{
    EXPECT_EQ(GameTests::AGame::Service<ControlExpressionsManager>(), manager);
}

TEST_F(ControlExpressionTest, TheFirstHandlerThatCanHandleTheCommandBuildsTheAction)
{
    // The order matters: "open:shop" starts with "o" as well, so the label "open:open:shop" shows
    // that the earlier handler won. The leading null checks that empty slots are passed over.
    manager->SetHandlers({nullptr, Engine::MakeObject<PrefixHandler>("open"), Engine::MakeObject<PrefixHandler>("o"),
                          Engine::MakeObject<PrefixHandler>("broken", false)});
    struct Case
    {
        const char* command;
        bool found;
        const char* label;
    };
    const Case cases[] = {
        {"open:shop", true, "open:open:shop"},
        {"other", true, "o:other"},
        {"unknown", false, ""},
        {"", false, ""},
        {"broken", false, ""}, // a handler that can handle it but builds nothing is no success
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command);
        // Starts out non-null, so the null check for failing commands shows that the call clears
        // an old result.
        Engine::Ptr<AControlExpressionAction> action = Engine::MakeObject<LabelAction>("stale");
        EXPECT_EQ(manager->TryGetExpressionAction(c.command, action), c.found);
        if (c.found)
        {
            auto* label = dynamic_cast<LabelAction*>(action.get());
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->label, c.label);
        }
        else
            EXPECT_EQ(action, nullptr);
    }
}

} // namespace ControlExpressionTests
