/*
 * Exercises the stored quest lists, the archive and the reset counts kept per category name,
 * without a real category on top. Most tests share a data object that records dirty marks instead
 * of passing them on, so they can check which flag a change raises and how often. The quests come
 * from one definition, which means the lists are compared by instance and order, not by id.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/quests/QuestDataSO.h"
#include "liveops/quests/tests/QuestTestDoubles.h"
#include "platform/testing/LogCapture.h"

namespace
{

using namespace Vesk::QuestSystem;
using namespace Vesk::QuestSystem::Testing;
using Vesk::QuestSystem::Data::QuestDataSO;
using Vesk::Saving::Dirty::DirtyFlag;

// Records the dirty marks it receives, the save object's container being out of the picture here.
class RecordingQuestData final : public QuestDataSO
{
public:
    // The base version is not called, so a mark has no effect beyond being appended in the order
    // it arrives.
    void SetDirty(DirtyFlag flag) override { Flags.push_back(flag); }
    std::vector<DirtyFlag> Flags;
};

// Quests log their missing engagement time here; the capture keeps that quiet.
class QuestDataTest : public Engine::LogCaptureTest
{
protected:
    QuestDataSO::QuestPtr NewQuest() { return definition->CreateInstance(); }

    Engine::Ptr<CounterQuestDefinition> definition = MakeCounterDefinition("Q");
    Engine::Ptr<RecordingQuestData> data = Engine::MakeObject<RecordingQuestData>();
    // Members are initialized in declaration order, so the definition must stay above these
    // quests, which are created from it.
    QuestDataSO::QuestPtr q1 = NewQuest(), q2 = NewQuest(), q3 = NewQuest();
};

TEST_F(QuestDataTest, ArchivingAllMovesTheLastFirst)
{
    // The null entry is dropped, leaving three quests in the order given.
    data->AddQuests({q1, nullptr, q2, q3}, "daily");
    EXPECT_EQ(data->GetCurrentQuestsForCategory("daily"), (QuestDataSO::QuestList{q1, q2, q3}));
    const auto moved = data->ArchiveQuests("daily");
    EXPECT_EQ(moved, (QuestDataSO::QuestList{q3, q2, q1}));
    EXPECT_EQ(data->GetQuestArchiveForCategory("daily"), (QuestDataSO::QuestList{q3, q2, q1}));
    EXPECT_TRUE(data->GetCurrentQuestsForCategory("daily").empty());
}

TEST_F(QuestDataTest, ReplaceKeepsThePlaceAndArchivesOnlyWhenKept)
{
    for (const bool keep : {false, true})
    {
        // A fresh store for each pass keeps the quest archived or replaced in one from showing up
        // in the other.
        const auto store = Engine::MakeObject<QuestDataSO>();
        const auto replacement = NewQuest();
        store->AddQuests({q1, q2, q3}, "daily");
        store->ReplaceQuest(q2, replacement, "daily", keep);
        EXPECT_EQ(store->GetCurrentQuestsForCategory("daily"), (QuestDataSO::QuestList{q1, replacement, q3}));
        EXPECT_EQ(store->GetQuestArchiveForCategory("daily"),
                  keep ? QuestDataSO::QuestList{q2} : QuestDataSO::QuestList{});

        // q2 is no longer current, so this second call finds nothing to replace and must leave the
        // list as it is.
        store->ReplaceQuest(q2, NewQuest(), "daily", keep);
        EXPECT_EQ(store->GetCurrentQuestsForCategory("daily"), (QuestDataSO::QuestList{q1, replacement, q3}));
    }
}

TEST_F(QuestDataTest, ClearQuestRemovesItFromEveryCategory)
{
    data->AddQuest(q1, "daily");
    // The same instance sits in two categories, and a single ClearQuest call has to take it out of
    // both while q2 stays.
    data->AddQuest(q1, "weekly");
    data->AddQuest(q2, "weekly");
    data->ClearQuest(q1);
    EXPECT_TRUE(data->GetCurrentQuestsForCategory("daily").empty());
    EXPECT_EQ(data->GetCurrentQuestsForCategory("weekly"), QuestDataSO::QuestList{q2});
}

TEST_F(QuestDataTest, AQuestChangeMarksDirtyWithTheQuestFlagUntilUnhooked)
{
    data->SetQuestChangedDirtyFlag(DirtyFlag::OnApplicationPause);
    data->AddQuest(q1, "daily");
    data->RegisterQuest(q1);
    // Drops the marks left by the set-up calls, so that what follows is due to the quest's own
    // change.
    data->Flags.clear();
    q1->SetIsNew(false);
    EXPECT_EQ(data->Flags, std::vector<DirtyFlag>{DirtyFlag::OnApplicationPause});

    // Clearing the category must also end the hook on q1; its next change then raises no mark.
    data->ClearCurrentQuestsForCategory("daily");
    data->Flags.clear();
    q1->SetIsNew(true);
    EXPECT_TRUE(data->Flags.empty());
}

TEST_F(QuestDataTest, CountsAndStructuralChangesMarkTheEndOfTheFrame)
{
    // A category that was never touched reads as 0 resets.
    EXPECT_EQ(data->GetResetsCountForCategory("daily"), 0);
    data->IncrementResetsCountForCategory("daily");
    data->IncrementResetsCountForCategory("daily");
    data->AddQuest(nullptr, "daily");
    data->ArchiveQuest(q1, "daily", true);
    EXPECT_EQ(data->GetResetsCountForCategory("daily"), 2);
    // Two increments and one archived quest account for the three marks; adding null contributes
    // none.
    EXPECT_EQ(data->Flags, std::vector<DirtyFlag>(3, DirtyFlag::OnEndOfFrame));
}

} // namespace
