/*
 * Checks how the tutorials manager stores completed flags and when it marks its flags variable for
 * saving. The tests act through the manager and watch two results: the dirty flag of that variable
 * and the list behind it. A change leaves the mark at OnEndOfFrame until Step() runs, so a test
 * has to step before it can tell whether a later call marks anything. The last test carries the
 * stored ids over into a second run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/tutorials/TutorialFlag.h"
#include "meta/tutorials/tests/GameTutorialTestSupport.h"

namespace Cogfront::TutorialsManagerTests
{
namespace
{

using namespace GameTutorialTesting;
using Vesk::Saving::Dirty::DirtyFlag;
using Vesk::Tutorials::TutorialFlag;

class GameTutorialsManagerTest : public GameTutorialFixture
{
protected:
    static Engine::Ptr<TutorialFlag> Flag(const std::string& id)
    {
        // A new object on each call, so asking with another Flag("intro") shows that flags are
        // matched by id and not by object. Name and save ID share one text.
        auto flag = Engine::MakeObject<TutorialFlag>();
        flag->SetName(id);
        flag->SetSaveID(id);
        return flag;
    }
    DirtyFlag Dirty() const { return manager->TutorialFlagsVariable()->DirtyFlagValue(); }
    std::vector<std::string> Stored() const
    {
        const auto& list = manager->FlagsSO()->GetList();
        // A missing list becomes one marker entry, which keeps it distinct from a list that exists
        // but is empty.
        return list ? *list : std::vector<std::string>{"(no list)"};
    }
};

TEST_F(GameTutorialsManagerTest, OnlyAChangeOfAFlagIsStoredAndMarkedForSaving)
{
    const auto intro = Flag("intro");
    const auto shop = Flag("shop");
    EXPECT_FALSE(manager->AllCurrentFlags().has_value());
    // Not completed is already the state of an unknown flag, so this counts as no change even
    // before a list exists.
    manager->SetTutorialFlagCompleted(shop, false);
    EXPECT_EQ(Dirty(), DirtyFlag::NoChange);

    manager->SetTutorialFlagCompleted(intro, true);
    EXPECT_EQ(Dirty(), DirtyFlag::OnEndOfFrame);
    // Settles the mark; without this step the repeated calls below would be checked against the
    // old one.
    Step();
    EXPECT_EQ(Dirty(), DirtyFlag::NoChange);
    manager->SetTutorialFlagCompleted(intro, true);
    manager->SetTutorialFlagCompleted(shop, false);
    EXPECT_EQ(Dirty(), DirtyFlag::NoChange);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"intro"}));
    EXPECT_TRUE(manager->IsTutorialFlagCompleted(intro));
    EXPECT_FALSE(manager->IsTutorialFlagCompleted(shop));

    manager->SetTutorialFlagCompleted(shop, true);
    // The list goes from intro to intro and shop, then to shop alone.
    manager->ClearTutorialFlag(intro);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"shop"}));
    Step();
    manager->ClearTutorialFlag(intro);
    EXPECT_EQ(Dirty(), DirtyFlag::NoChange);
}

TEST_F(GameTutorialsManagerTest, ClearingAllFlagsMarksForSavingEvenWithoutAList)
{
    ASSERT_FALSE(manager->FlagsSO()->GetList().has_value());
    manager->ClearAllTutorialFlags();
    EXPECT_EQ(Dirty(), DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"(no list)"}));

    // Now a list exists, so clearing leaves an empty one rather than none.
    manager->SetTutorialFlagCompleted(Flag("intro"), true);
    Step();
    manager->ClearAllTutorialFlags();
    EXPECT_EQ(Dirty(), DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(Stored(), std::vector<std::string>{});
}

TEST_F(GameTutorialsManagerTest, CompletedFlagsReadBackAfterARestart)
{
    manager->SetTutorialFlagCompleted(Flag("intro"), true);
    manager->SetTutorialFlagCompleted(Flag("shop"), true);
    // Lets the save marked for the end of the frame happen before the manager is destroyed.
    Step();

    Engine::DestroyImmediate(manager->gameObject());
    manager = nullptr;
    // The new run starts from nothing: the module is registered and the windows started again
    // before StartManager sets `manager` anew.
    NextRun();
    RegisterMetaModule(Engine::TypeRegistry::Global(), reboots);
    StartWindows();
    StartManager();
    EXPECT_TRUE(manager->IsTutorialFlagCompleted(Flag("intro")));
    EXPECT_TRUE(manager->IsTutorialFlagCompleted(Flag("shop")));
    EXPECT_FALSE(manager->IsTutorialFlagCompleted(Flag("battle")));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"intro", "shop"}));
}

} // namespace
} // namespace Cogfront::TutorialsManagerTests
