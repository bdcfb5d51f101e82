/*
 * Checks that a compound tutorial wait can be authored as JSON content and works once it is
 * loaded. The fixture registers the liveops types and a small test module with one asset type; the
 * test then writes three assets that refer to each other by guid, loads the database and drives
 * the loaded wait through a view. Bad authored data is observed through the log, since loading
 * goes on in spite of it.
 */
#include <gtest/gtest.h>

#include "data/testing/ContentFixture.h"
#include "liveops/LiveopsModule.h"
#include "liveops/tutorials/TutorialWaitUntils.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "view/views/ViewIdentifier.h"

namespace
{

using Vesk::Tutorials::ATutorialWaitUntil;

// A stand-in for a tutorial step: an asset holding one authored wait-until.
class WaitingStepAsset final : public Engine::ScriptableObject
{
public:
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.ReadPolymorphic(fields, "_WaitUntil", WaitUntil);
    }
    Engine::Ptr<ATutorialWaitUntil> WaitUntil;
};

class TutorialWaitUntilAuthoringTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        Vesk::LiveOps::RegisterLiveopsModule(types, reboots);
        // The type registry is global and SetUp runs before each test, so a second pass must stop
        // here instead of adding the test module and its asset type again.
        if (types.FindModule("tutorials_tests") != nullptr)
            return;
        types.AddModule(Engine::ModuleInfo{"tutorials_tests", "TutorialTests", false, {"Vesk.LiveOps"}});
        types.Register<WaitingStepAsset>("TutorialTests.WaitingStepAsset").Base<Engine::ScriptableObject>().Factory();
    }
};

TEST_F(TutorialWaitUntilAuthoringTest, AnAuthoredCompoundReadsItsChildrenAndRefusesAnUnknownWindowEvent)
{
    Write("Shop.json", R"({"$type": "Vesk.View.ViewIdentifier", "guid": "g-shop"})");
    Write("ShopWindow.json", R"({"$type": "Vesk.View.WindowDefinition", "guid": "g-shop-window",
        "_UniqueID": "ShopWindow"})");
    Write("Step.json", R"({"$type": "TutorialTests.WaitingStepAsset", "guid": "g-step",
        "_WaitUntil": {"$type": "Vesk.Tutorials.TutorialCompoundWaitUntil", "_Operator": 1, "_Collection": [
            {"$type": "Vesk.Tutorials.TutorialWaitUntilShow", "_ViewIdentifier": {"$ref": "g-shop"}},
            null,
            {"$type": "Vesk.Tutorials.WaitUntilWindow", "windowDefinition": {"$ref": "g-shop-window"},
             "checkAlreadyOpened": true, "awaitingEvent": 9}]}})");
    database->LoadAll();

    const auto step = database->Get<WaitingStepAsset>("g-step");
    ASSERT_NE(step, nullptr);
    ASSERT_NE(step->WaitUntil, nullptr);
    const auto shop = database->Get<Vesk::View::ViewIdentifier>("g-shop");
    ASSERT_NE(shop, nullptr);
    int calls = 0;
    step->WaitUntil->RegisterCallback(ATutorialWaitUntil::Callback([&calls] { ++calls; }));
    // Nothing in the test opens the shop window, so showing the view alone has to complete the
    // compound, with the null entry passed over.
    shop->SetVisible(true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log().ContainsFragment("awaitingEvent"));
    // 9 lies outside 0 to 4, so the field keeps the value it had before reading, and the rest of
    // the wait stays usable.
    EXPECT_TRUE(log().ContainsFragment("is 9, which is no WindowEventType (0 to 4); left unchanged"));
}

} // namespace
