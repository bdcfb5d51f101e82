/*
 * Runs the icons manager inside a game, with its fields read from JSON before it wakes, and checks
 * that the holder tree ends up wired however much of it was listed. Each case makes a new tree in
 * the asset database, starts a manager on it and changes the leaf to see whether the root hears of
 * it.
 */
#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "core/testing/GameTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "presentation/notificationicons/NotificationIconsManager.h"

namespace NotificationIconsManagerTestSupport
{

using namespace Engine;
using namespace Vesk::NotificationIcons;

// A root holder over a child holder over a leaf holder; only the root is listed with the manager.
class NotificationIconsManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
    }

    void TearDown() override
    {
        // The child links are cut and the database emptied before the base fixture tears down the
        // game.
        for (const auto& holder : holders)
            holder->SetGlobalChildHolders({});
        database.Clear();
        GameFixture::TearDown();
    }

    // A fresh tree under "<folder>/": only its root is listened to by the test.
    void MakeTree(const std::string& folder)
    {
        // Drops the test's pointers to the previous tree. The folder name keeps the new assets'
        // paths apart from older ones still in the database.
        holders.clear();
        for (const char* name : {"Root", "Child", "Leaf"})
        {
            holders.push_back(MakeObject<GlobalNotificationHolder>());
            holders.back()->SetName(name);
            database.Add(holders.back(), folder + "/" + name);
        }
        holders[0]->SetGlobalChildHolders({holders[1]});
        holders[1]->SetGlobalChildHolders({holders[2]});
        listener = Signal<>::Callback([this] { ++rootDispatches; });
        holders[0]->StateUpdatedSignal().AddListener(listener);
    }

    // A manager that read `json` before it woke.
    Ptr<NotificationIconsManager> StartManager(const std::string& json)
    {
        auto object = GameObject::Create("Icons");
        // An inactive object delays Awake until it is activated below, when the holder list has
        // been read.
        object->SetActive(false);
        auto manager = object->AddComponent<NotificationIconsManager>();
        AssetLoadContext context(database, types, "Icons.json", nullptr);
        context.ReadFieldsOf(*manager, ParseJson(json));
        // Both kinds are added up, so a problem counts here whether or not it fails the asset.
        errors = context.ErrorCount() + context.NonFatalErrorCount();
        object->SetActive(true);
        return manager;
    }

    TypeRegistry types;
    AssetDatabase database{"unused"};
    std::vector<Ptr<GlobalNotificationHolder>> holders;
    Signal<>::Callback listener;
    int rootDispatches = 0;
    int errors = 0;
};

TEST_F(NotificationIconsManagerTest, RegistersAndWiresTheWholeTreeUnderItsListedHolders)
{
    struct Case
    {
        const char* json;
        int errors;
        int warnings;
    };
    // With just Root listed, Child and Leaf each cause a warning, giving 2. The second case
    // switches the warnings off, and the third lists all three holders, out of tree order.
    const Case cases[] = {
        {R"({"_GlobalNotificationHolders": [{"$ref": "holders/Root"}, null]})", 1, 2},
        {R"({"_GlobalNotificationHolders": [{"$ref": "holders/Root"}], "_RequireAllHolders": false})", 0, 0},
        {R"({"_GlobalNotificationHolders": [{"$ref": "holders/Leaf"}, {"$ref": "holders/Root"},
                                            {"$ref": "holders/Child"}]})",
         0, 0},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        const std::string folder = "tree" + std::to_string(index++);
        MakeTree(folder);
        log().Clear();
        std::string json = c.json;
        for (size_t at = json.find("holders/"); at != std::string::npos; at = json.find("holders/", at))
            json.replace(at, 7, folder);
        const auto manager = StartManager(json);
        EXPECT_EQ(errors, c.errors) << "a null entry is reported and left out";
        EXPECT_EQ(game->Service<NotificationIconsManager>(), manager);
        EXPECT_EQ(static_cast<int>(log().Messages(LogLevel::Warning).size()), c.warnings);
        if (c.warnings > 0)
        {
            EXPECT_TRUE(log().ContainsFragment("Holder 'Child' is not listed in _GlobalNotificationHolders"));
        }

        // A change two levels down reaches the root once and shows in its totals.
        rootDispatches = 0;
        // The leaf's signal passes through Child, so a holder left uninitialised on the way would
        // keep the root's counter at 0.
        holders[2]->SetOwnNotificationsCount(2);
        EXPECT_EQ(rootDispatches, 1);
        EXPECT_EQ(holders[0]->TotalUnseenCount(), 2);
        // Removed at once, so the next case starts and registers its own manager with no earlier
        // one around.
        DestroyImmediate(manager->gameObject());
    }
}

// One reference names an asset that does not exist and the other entry is a number, so the list
// ends up empty. The text "yes" is no boolean, so the flag keeps its default of true.
TEST_F(NotificationIconsManagerTest, BadListsAreReportedAndLoseNothingRead)
{
    MakeTree("holders");
    const auto manager = StartManager(R"({"_GlobalNotificationHolders": [{"$ref": "holders/Gone"}, 3],
                                         "_RequireAllHolders": "yes"})");
    EXPECT_GT(errors, 0);
    EXPECT_TRUE(manager->GlobalNotificationHolders().empty());
    EXPECT_TRUE(manager->RequireAllHolders());
}

} // namespace NotificationIconsManagerTestSupport
