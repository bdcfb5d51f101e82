/*
 * Checks the client that GameServicesSdk::Current() hands out, first the headless one and then a
 * scripted one put in its place. Both tests go through Current() as a caller would, and frames
 * advance only when Step is called. The scripted client is also kept in a local pointer, so its
 * recorded calls can be read afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/GameServicesSdk.h"
#include "platform/backend/RequestFailedException.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/ScriptedGameServicesSdk.h"

namespace
{

using Engine::GameServices::GameServicesSdk;
using Engine::GameServices::InitializationOptions;
using Engine::Testing::ScriptedGameServicesSdk;

class GameServicesSdkTest : public Engine::EngineFixture
{
protected:
    void TearDown() override
    {
        // The current client outlives a test, so the scripted one is taken out here before the
        // fixture is torn down.
        GameServicesSdk::SetCurrent(nullptr);
        Engine::EngineFixture::TearDown();
    }
};

TEST_F(GameServicesSdkTest, TheHeadlessClientInitialisesAtOnce)
{
    GameServicesSdk::SetCurrent(nullptr);
    Engine::Task<> init = GameServicesSdk::Current().InitializeAsync({});
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_TRUE(GameServicesSdk::Current().IsInitialized());
}

TEST_F(GameServicesSdkTest, TheScriptedClientAnswersItsOutcomeAfterItsDelay)
{
    auto sdk = std::make_shared<ScriptedGameServicesSdk>();
    GameServicesSdk::SetCurrent(sdk);
    sdk->outcome = ScriptedGameServicesSdk::Outcome::FailWithCode;
    sdk->errorCode = 10003;
    sdk->delayFrames = 2;
    InitializationOptions options;
    options.SetEnvironmentName("production");
    Engine::Task<> init = GameServicesSdk::Current().InitializeAsync(options);
    Step();
    EXPECT_FALSE(init.IsCompleted());
    // One frame was short of the delay of 2; these make 3 in all, enough for the scripted failure
    // to arrive.
    Step(2);
    ASSERT_TRUE(init.IsFaulted());
    try
    {
        init.Result();
        FAIL() << "no exception";
    }
    catch (const Engine::GameServices::RequestFailedException& failed)
    {
        EXPECT_EQ(failed.ErrorCode(), 10003);
    }
    EXPECT_FALSE(sdk->IsInitialized());
    ASSERT_EQ(sdk->calls.size(), 1u);
    EXPECT_EQ(sdk->calls[0].values.at(InitializationOptions::EnvironmentNameKey), "production");
}

} // namespace
