/*
 * Takes one asset through a database and checks that adding and unloading it reach the play-mode
 * hooks in that order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/definitions/EnhancedScriptableObject.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/testing/EngineFixture.h"

namespace
{

class TrackedAsset : public Vesk::Core::Data::EnhancedScriptableObject
{
public:
    // Keeps the calls in order, so comparing the whole vector also catches a repeated or missing
    // hook.
    std::vector<std::string> Calls;

protected:
    void PlayModeStarted() override { Calls.push_back("started"); }
    void PlayModeEnded() override { Calls.push_back("ended"); }
};

using EnhancedScriptableObjectTest = Engine::EngineFixture;

TEST_F(EnhancedScriptableObjectTest, EnableAndDisableBecomeThePlayModeHooks)
{
    Engine::AssetDatabase database(dataFolder());
    auto asset = Engine::MakeObject<TrackedAsset>();
    ASSERT_TRUE(database.Add(asset, "tracked"));
    // Adding the asset is enough to enable it; the test never calls OnEnable itself.
    EXPECT_EQ(asset->Calls, (std::vector<std::string>{"started"}));
    database.Unload(asset);
    EXPECT_EQ(asset->Calls, (std::vector<std::string>{"started", "ended"}));
}

} // namespace
