/*
 * Runs the load finalizer against four combinations of world, completed missions and tutorial
 * answer, in one loop over shared objects. A recording service stands in for the tutorials
 * manager, so each pass can check whether a start was requested and with which step list. The same
 * pass also checks that IsFirstMissionCondition gives the result the finalizer returns, and that
 * the mission runs whatever the outcome. Because the service, list and finalizer outlive each
 * pass, the loop clears the record first and closes the mission last.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/level/LevelInstance.h"
#include "gameplay/testing/LevelFlowTestSupport.h"
#include "gameplay/worlds/WorldInstance.h"
#include "liveops/tutorials/ITutorialsManager.h"
#include "liveops/tutorials/TutorialFlag.h"
#include "meta/loader/IsFirstMissionCondition.h"
#include "meta/loader/TutorialLoadFinalizer.h"
#include "meta/tutorials/TutorialStepList.h"

namespace Cogfront::Entities::Global::Scripts
{
namespace
{

/// A tutorials service that notes each start it is asked for and answers as told.
class RecordingTutorialsManager final : public Engine::Object, public Vesk::Tutorials::ITutorialsManager
{
public:
    bool Accepts = true;
    std::vector<StepListPtr> Started;

    // Both ways of starting end up in Started, so the test need not care which one the finalizer
    // uses.
    bool TryStartTutorialIfReady(const StepListPtr& stepList, FinishCallback onFinish) override
    {
        return TryStartTutorial(stepList, std::move(onFinish));
    }
    // The finish callback is dropped, so no tutorial here ever reports its end; a finalizer that
    // waited for it would not complete.
    bool TryStartTutorial(const StepListPtr& stepList, FinishCallback) override
    {
        Started.push_back(stepList);
        return Accepts;
    }
    void SkipCurrentTutorial() override {}
    void SkipAllTutorials() override {}
    void CancelCurrentTutorial() override {}
    bool HasAnyUncompletedTutorials() override { return true; }
    bool IsTutorialFlagCompleted(const FlagPtr&) override { return false; }
    void SetTutorialFlagCompleted(const FlagPtr&, bool) override {}
    void SetAllTutorialFlagsCompleted(bool) override {}
    bool IsTutorialActive() const override { return false; }
    Engine::Signal<>& TutorialInitialized() override { return _signal; }
    Engine::Signal<>& TutorialDeactivated() override { return _signal; }
    Engine::Signal<FlagPtr>& TutorialCompleted() override { return _flagSignal; }

private:
    Engine::Signal<> _signal;
    Engine::Signal<FlagPtr> _flagSignal;
};

class TutorialLoadFinalizerTest : public Testing::LevelFlowFixture
{
};

TEST_F(TutorialLoadFinalizerTest, TheMissionAlwaysStartsAndOnlyTheFirstMissionOfTheFirstWorldGetsTheTutorial)
{
    struct Case
    {
        int32_t world;
        int32_t completedMissions;
        bool tutorialAccepts;
        bool expected;
    };
    // The second row has the service refuse the tutorial: the start is still recorded once and the
    // result is still true. The third row fails on the mission (one already completed), the fourth
    // on the world (index 1).
    const std::vector<Case> cases{{0, 0, true, true}, {0, 0, false, true}, {0, 1, true, false}, {1, 0, true, false}};
    auto tutorials = Engine::MakeObject<RecordingTutorialsManager>();
    Vesk::Core::GlobalManager::AGame::RegisterService<Vesk::Tutorials::ITutorialsManager>(tutorials);
    auto list = Engine::MakeObject<Tutorial::Scripts::TutorialStepList>();
    auto finalizer = Engine::MakeObject<TutorialLoadFinalizer>();
    finalizer->SetTutorialStepList(list);
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(std::to_string(entry.world) + "/" + std::to_string(entry.completedMissions));
        const auto world = worlds->GetOrCreateWorldInstance(entry.world);
        ASSERT_NE(world, nullptr);
        // The completed count is also the index of the mission to play: with 1 completed,
        // MissionIndex() is expected to be 1.
        world->SetCompletedMissions(entry.completedMissions);
        worlds->SetCurrentWorld(world);
        tutorials->Accepts = entry.tutorialAccepts;
        tutorials->Started.clear();
        EXPECT_EQ(Engine::MakeObject<IsFirstMissionCondition>()->Evaluate(), entry.expected)
            << "the condition that picks this finalizer in a list agrees";

        Engine::Task<bool> finalized = finalizer->TryFinalizeLoad();
        // The result may only be read from a finished task, so the assertion below ends the test
        // if the limit is reached first.
        StepUntil([&finalized] { return finalized.IsCompleted(); }, 60);
        ASSERT_TRUE(finalized.IsCompletedSuccessfully());
        EXPECT_EQ(finalized.Result(), entry.expected);
        const auto& level = levels->CurrentLevelInstance();
        EXPECT_EQ(tutorials->Started.size(), entry.expected ? 1U : 0U);
        ASSERT_NE(level, nullptr) << "the mission runs in every case";
        EXPECT_EQ(level->World()->WorldIndex(), entry.world);
        EXPECT_EQ(level->MissionIndex(), entry.completedMissions);
        if (!tutorials->Started.empty())
        {
            EXPECT_EQ(tutorials->Started.front(), list);
        }
        // Leaves no running mission behind, so the next case's non-null level has to come from its
        // own load.
        CloseMission();
    }
}

} // namespace
} // namespace Cogfront::Entities::Global::Scripts
