/*
 * Checks the condition that reads a remote boolean as 1 or 0, by which a tutorial can be turned on
 * or off from outside. A small in-memory service takes the place of the remote data, and Switch
 * builds a condition that compares the value read with an activation value. The first test follows
 * the value from the service through the condition to the manager's start; the second asks a
 * condition which of the two values it passes on.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/api/IRemoteDataManager.h"
#include "core/globalmanager/AGame.h"
#include "liveops/tutorials/TutorialConditions.h"
#include "liveops/tutorials/tests/TutorialTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

namespace TutorialRemoteSwitchTests
{

using namespace Vesk::Tutorials;
using namespace Vesk::Tutorials::Testing;
using Engine::LogLevel;
using Vesk::Core::GlobalManager::AGame;
using Rule = Vesk::Conditions::ComparisonActivationRule;

// The remote values cached by key.
class CachedRemoteData final : public Engine::Object, public Vesk::RemoteData::IRemoteDataManager
{
public:
    bool TryGetCachedValue(const std::string& id, Engine::Json& token) const override
    {
        const auto found = Values.find(id);
        // A miss overwrites the caller's token with an empty Json, so no value from an earlier
        // call is left in it.
        token = found != Values.end() ? found->second : Engine::Json();
        return found != Values.end();
    }
    std::map<std::string, Engine::Json> Values;
};

class TutorialRemoteSwitchTest : public TutorialFixture
{
protected:
    static Engine::Ptr<TutorialCondition> Switch(const std::string& key, int activation)
    {
        auto source = Engine::MakeObject<RemoteConfigTutorialCondition>();
        source->SetRemoteConfigId(key);
        auto condition = Engine::MakeObject<TutorialCondition>();
        condition->SetSourceVal(source);
        // Both tests start from equality: with activation 1 the condition holds when the remote
        // value is true, with 0 when it is false or cannot be read.
        condition->SetActivationRule(Rule::EqualsTo);
        condition->SetActivationVal(activation);
        return condition;
    }
};

TEST_F(TutorialRemoteSwitchTest, ARemoteBooleanSwitchesATutorialOnAndAnythingElseReadsAsOff)
{
    struct Case
    {
        const char* name;
        bool registered;
        std::string key;
        int value;
    };
    // The unregistered case has to come first, because the service registered for a later case
    // stays registered for the rest of the loop. Its key is cached as true, so the 0 can come only
    // from the absent service.
    const std::vector<Case> cases = {
        {"service not registered", false, "tutorial_on", 0},
        {"key not cached", true, "missing", 0},
        {"empty key", true, "", 0},
        {"true", true, "tutorial_on", 1},
        {"false", true, "tutorial_off", 0},
        {"no boolean", true, "tutorial_text", 0},
    };
    const auto remote = std::make_shared<CachedRemoteData>();
    remote->Values = {
        {"tutorial_on", Engine::Json(true)}, {"tutorial_off", Engine::Json(false)}, {"tutorial_text", "maybe"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.registered && !AGame::IsServiceRegistered<Vesk::RemoteData::IRemoteDataManager>())
            AGame::RegisterService<Vesk::RemoteData::IRemoteDataManager>(remote);
        EXPECT_EQ(Switch(c.key, 1)->CurrentValue(), c.value);
        EXPECT_EQ(Switch(c.key, 1)->Evaluate(), c.value == 1);
        EXPECT_EQ(Switch(c.key, 0)->Evaluate(), c.value == 0);
    }
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Remote value 'tutorial_text' is no boolean, read as 0"));

    // A tutorial switched off remotely does not start.
    auto list = List("intro", {MakeStep(TutorialStepType::TapToContinue)});
    list->SetStartConditions({Switch("tutorial_off", 1)});
    EXPECT_FALSE(manager->TryStartTutorialIfReady(list, {}));
    list->SetStartConditions({Switch("tutorial_on", 1)});
    EXPECT_TRUE(manager->TryStartTutorialIfReady(list, {}));
    // Registration goes through static calls and is not tied to the life of the local `remote`, so
    // the test undoes it itself.
    AGame::UnregisterService<Vesk::RemoteData::IRemoteDataManager>(remote);
}

TEST_F(TutorialRemoteSwitchTest, ASwitchNamesTheValueItHoldsOnAndOneHoldingOnBothOrNeitherIsRefused)
{
    struct Case
    {
        Rule rule;
        int activation;
        bool withSource;
        const char* passing; // "0", "1", or the refusal's message
    };
    // The value can be only 0 or 1, so a rule is judged by both. Less than 1 holds for 0 alone and
    // gives "0". At least 0 holds for both, greater than 1 for neither, and not equal to 2 for
    // both again; such a condition cannot tell the values apart and is refused.
    const std::vector<Case> cases = {
        {Rule::EqualsTo, 1, true, "1"},
        {Rule::LessThan, 1, true, "0"},
        {Rule::GreaterOrEqualsTo, 0, true, "condition RemoteConfigTutorialCondition always passes, will be skipped"},
        {Rule::GreaterThan, 1, true, "condition RemoteConfigTutorialCondition always passes, will be skipped"},
        {Rule::NotEqualsTo, 2, false, "condition NULL always passes, will be skipped"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.passing);
        auto condition = Switch("tutorial_on", c.activation);
        condition->SetActivationRule(c.rule);
        if (!c.withSource)
            condition->SetSourceVal(nullptr);
        std::string passing;
        try
        {
            passing = condition->PassingBoolValue() ? "1" : "0";
        }
        catch (const Engine::InvalidOperationException& refusal)
        {
            passing = refusal.what();
        }
        EXPECT_EQ(passing, c.passing);
    }
}

} // namespace TutorialRemoteSwitchTests
