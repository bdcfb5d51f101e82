/*
 * Checks the queue of end-of-frame callables: order, duplicates, removal, changes made while it
 * runs, and the on/off reports. Callables write their names into the fixture's journal, and
 * EndOfFrame plays one frame and returns what that frame wrote, so a test compares whole frames as
 * lists of names.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/globalmanager/EOFCallbacks.h"
#include "core/globalmanager/tests/JournalingTarget.h"

namespace EOFCallbacksTests
{

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Vesk::Core::GlobalManager::AGame;
using Callback = AGame::EOFCallback;

using Target = GlobalManagerTests::JournalingTarget;

// A free function can capture nothing, so it reaches the running test's journal through this
// pointer; it is set only between SetUp and TearDown.
std::vector<std::string>* g_functionJournal = nullptr;
void JournalFunction() { g_functionJournal->push_back("function"); }

class EOFCallbacksTest : public ::testing::Test
{
protected:
    void SetUp() override { g_functionJournal = &journal; }
    void TearDown() override { g_functionJournal = nullptr; }

    Engine::Ptr<Target> Make(const std::string& name) { return Engine::MakeObject<Target>(name, journal); }
    static Callback Of(const Engine::Ptr<Target>& target) { return Callback::Bind(target, &Target::Call); }
    // Each call makes a callable with an identity of its own, even for the same name. A test that
    // wants to add it again or remove it must keep the returned Callback.
    Callback Lambda(const std::string& name)
    {
        return Callback([this, name] { journal.push_back(name); });
    }
    std::vector<std::string> EndOfFrame()
    {
        // Emptied first, so the result holds this frame's names alone.
        journal.clear();
        holder->OnEndOfFrame();
        return journal;
    }

    // Declared before the holder and so destroyed after it: callables still queued there do not
    // outlive the journal they write to.
    std::vector<std::string> journal;
    Engine::Ptr<AGame::EOFCallbacks> holder = Engine::MakeObject<AGame::EOFCallbacks>();
};

TEST_F(EOFCallbacksTest, RunsEachOnceInOrderOfAdditionWithoutTheRemovedOnes)
{
    // Four is the smallest size that has the targets[3] used below; 3000 puts the same rules to a
    // long queue.
    for (int size : {4, 3000})
    {
        SCOPED_TRACE(std::to_string(size) + " targets");
        holder = Engine::MakeObject<AGame::EOFCallbacks>();
        std::vector<Engine::Ptr<Target>> targets;
        std::vector<Callback> lambdas;
        for (int index = 0; index < size; ++index)
        {
            targets.push_back(Make("t" + std::to_string(index)));
            holder->Add(Of(targets.back()));
            if (index % 5 == 0)
            {
                lambdas.push_back(Lambda("l" + std::to_string(index)));
                holder->Add(lambdas.back());
            }
        }
        // Adding again must neither duplicate an entry nor move it to the end: the expected order
        // below is still that of the first additions.
        for (const auto& target : targets)
            holder->Add(Of(target)); // bound again: the same callable
        for (const Callback& lambda : lambdas)
            holder->Add(lambda);
        for (int index = 0; index < size; index += 3)
            EXPECT_TRUE(holder->Remove(Of(targets[index])));
        EXPECT_FALSE(holder->Remove(Of(targets[0])));
        EXPECT_TRUE(holder->Remove(lambdas.back()));
        // Removal gives up the old place, so t0 is expected after everything else.
        holder->Add(Of(targets[0])); // back, now last

        EXPECT_TRUE(holder->Contains(Of(targets[1])));
        EXPECT_FALSE(holder->Contains(Of(targets[3])));
        std::vector<std::string> expected;
        for (int index = 0; index < size; ++index)
        {
            if (index % 3 != 0)
                expected.push_back("t" + std::to_string(index));
            // Leaves out the last lambda, removed above. With 4 targets l0 is the only one (0 / 5
            // + 1 = 1, not below 1), so t1, t2, t0 remain; with 3000 there are 600, and l2995
            // drops out (600 is not below 600).
            if (index % 5 == 0 && index / 5 + 1 < static_cast<int>(lambdas.size()))
                expected.push_back("l" + std::to_string(index));
        }
        expected.push_back("t0");
        EXPECT_THAT(EndOfFrame(), ElementsAreArray(expected));
        EXPECT_THAT(EndOfFrame(), IsEmpty());
        EXPECT_FALSE(holder->Contains(Of(targets[1])));
    }
}

TEST_F(EOFCallbacksTest, TheSameCallableAddedTwiceRunsOnce)
{
    auto target = Make("target");
    const Callback lambda = Lambda("lambda");
    struct Case
    {
        const char* name;
        Callback first;
        Callback second;
        std::vector<std::string> expected;
    };
    // A bound callable is recognised by its target and method, however the target is held; a
    // lambda only through copies of the same Callback.
    const Case cases[] = {
        {"bound twice", Of(target), Of(target), {"target"}},
        {"bound strongly and weakly", Of(target), Callback::BindWeak(target, &Target::Call), {"target"}},
        {"a free function twice", Callback(&JournalFunction), Callback(&JournalFunction), {"function"}},
        {"copies of one lambda", lambda, lambda, {"lambda"}},
        {"two lambdas of the same code", Lambda("same code"), Lambda("same code"), {"same code", "same code"}},
    };
    // The cases share one holder, which works because each frame leaves the queue empty for the
    // next case.
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        holder->Add(test.first);
        holder->Add(test.second);
        EXPECT_THAT(EndOfFrame(), ElementsAreArray(test.expected));
    }
}

TEST_F(EOFCallbacksTest, ACallableQueuedWhileTheQueueRunsWaitsAFrame)
{
    auto first = Make("first");
    auto second = Make("second");
    auto later = Make("later");
    std::vector<bool> answers;
    // The counter lets only the first run queue anything; otherwise `first` would add itself again
    // in each frame and the third frame would not be empty.
    first->Action = [&, runs = 0]() mutable {
        if (++runs > 1)
            return;
        holder->Add(Of(first)); // itself again: next frame
        holder->Add(Of(later));
        answers.push_back(holder->Contains(Of(later)));
        answers.push_back(holder->Remove(Of(second))); // runs in this frame already: nothing to remove
    };
    // Runs after `first` in the same frame, so `later` is already waiting and can still be
    // withdrawn; that is why the second frame holds `first` alone.
    second->Action = [&] { answers.push_back(holder->Remove(Of(later))); };
    holder->Add(Of(first));
    holder->Add(Of(second));

    EXPECT_THAT(EndOfFrame(), ElementsAre("first", "second"));
    EXPECT_THAT(answers, ElementsAre(true, false, true));
    EXPECT_THAT(EndOfFrame(), ElementsAre("first"));
    EXPECT_THAT(EndOfFrame(), IsEmpty());
}

TEST_F(EOFCallbacksTest, SwitchedOnWhileSomethingWaitsAndOffOnceNothingDoes)
{
    std::vector<bool> switches;
    holder->AddOnEndOfFrameCallbackChange(Vesk::Core::GlobalManager::IOnEndOfFrameHandler::CallbackChange(
        [&switches](Engine::Ptr<Engine::Object>, bool on) { switches.push_back(on); }));
    auto target = Make("target");
    auto other = Make("other");

    holder->Add(Of(target));
    holder->Remove(Of(target)); // the last one: off
    holder->Add(Of(other));     // on again, and only this one is pending
    EXPECT_THAT(EndOfFrame(), ElementsAre("other"));
    target->Action = [&] { holder->Add(Of(other)); };
    holder->Add(Of(target));
    EXPECT_THAT(EndOfFrame(), ElementsAre("target"));
    EXPECT_TRUE(holder->EndOfFrameCallbackEnabled()) << "added during the run: stays on";
    EXPECT_THAT(EndOfFrame(), ElementsAre("other"));

    // In order: target removed, other added, the frame that ran other, target added again, the
    // last frame. Neither the very first Add nor the frame in which target queues other reports a
    // change.
    EXPECT_THAT(switches, ElementsAre(false, true, false, true, false));
}

} // namespace EOFCallbacksTests
