/*
 * Builds small load setups in code, runs them frame by frame and checks in which order items
 * start, how many frames the load takes and which errors are logged. The setups are loaded in a
 * parallel mode, where items and groups wait for each other, and in a sequential mode, where a
 * sorted list runs one item at a time; a stored preference picks the mode, so it has to be set
 * before the load begins. Test items write to one shared journal, and the tests compare its
 * entries with the expected order. Later tests cover waits that could never end, and the
 * enumeration of groups and items.
 */
#include "LoaderTestSupport.h"

#include "platform/diagnostics/Exceptions.h"

namespace LoaderTests
{

using Strings = std::vector<std::string>;

// The message of the InvalidOperationException a task failed with ("" for another outcome).
std::string FailureOf(const Engine::Task<>& task)
{
    // Reading the result of a failed task rethrows its exception. An exception of another type
    // also ends in the empty string, so comparing the answer with a message checks the exception
    // type as well.
    try
    {
        task.Result();
    }
    catch (const Engine::InvalidOperationException& error)
    {
        return error.what();
    }
    catch (...)
    {
    }
    return "";
}

// G1 = [A (needs B), B, D], G2 (needs G1) = [C]; every content takes one frame.
class DependencyOrderTest : public LoaderFixture
{
protected:
    void SetUp() override
    {
        // The base set-up resets the preferences and clears the journal, so each test of this
        // fixture begins in parallel mode.
        LoaderFixture::SetUp();
        a = Item("A", 1);
        b = Item("B", 1);
        c = Item("C", 1);
        d = Item("D", 1);
        // A stands before B in the group's list, so list order alone would start A first; this
        // dependency is what has to move B ahead.
        a->SetDependencies({b});
        g1 = Group("G1", {a, b, d});
        g2 = Group("G2", {c});
        g2->SetDependencies({g1});
        setup = Setup({g1, g2});
        // Listeners go to the items made so far, so this call has to follow the last Item call; an
        // item made later would leave no "signal:" entry.
        RecordStarts();
    }

    Engine::Ptr<TestLoadItem> a, b, c, d;
    Engine::Ptr<LoadGroupDefinition> g1, g2;
    Engine::Ptr<LoadSetupDefinition> setup;
};

TEST_F(DependencyOrderTest, ParallelLoadStartsItemsInListOrderAfterTheirDependencies)
{
    Engine::Task<> task;
    int frames = LoadToEnd(setup, task);

    // LoadToEnd gives up after 100 frames without failing, so the outcome of the task has to be
    // checked before the order means anything.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Entries("signal:"), (Strings{"B", "D", "A", "C"}));
    // B's completion resumes A inside the same frame, before D's content ends.
    EXPECT_EQ(Journal(), (Strings{"signal:B", "start:B", "signal:D", "start:D", "end:B", "signal:A", "start:A", "end:D",
                                  "end:A", "signal:C", "start:C", "end:C"}));
    EXPECT_EQ(frames, 3); // the depth: B, then A, then C
    EXPECT_TRUE(g1->CompletionSource()->Task().IsCompletedSuccessfully());
    EXPECT_TRUE(g2->CompletionSource()->Task().IsCompletedSuccessfully());
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

// A follows B directly here, while D, which stands after A in the list, waits its turn although it
// depends on nothing.
TEST_F(DependencyOrderTest, SequentialLoadRunsItemsOneByOneInTopologicalOrder)
{
    LoaderUtils::SetDisableParallelLoad(true);
    Engine::Task<> task;
    int frames = LoadToEnd(setup, task);

    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Entries("signal:"), (Strings{"B", "A", "D", "C"}));
    EXPECT_EQ(Entries("end:"), (Strings{"B", "A", "D", "C"}));
    // The frames add up instead of overlapping: four items of one frame each take 4 frames,
    // against 3 in parallel mode.
    EXPECT_EQ(frames, 4);
    // Group completion sources are not used in this mode.
    EXPECT_FALSE(g1->CompletionSource()->Task().IsCompleted());
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

TEST_F(DependencyOrderTest, TheSwitchIsTheStoredPreference)
{
    EXPECT_FALSE(LoaderUtils::DisableParallelLoad());
    // A stored value other than 0 or 1 still reads as switched on.
    Engine::PreferenceStore::Global()->SetInt("GameLoader.DisableParallelLoad", 7);
    EXPECT_TRUE(LoaderUtils::DisableParallelLoad());
    LoaderUtils::SetDisableParallelLoad(false);
    // The fallback of -1 tells a stored 0 from a missing key, so this shows that switching off
    // writes the value.
    EXPECT_EQ(Engine::PreferenceStore::Global()->GetInt("GameLoader.DisableParallelLoad", -1), 0);
}

TEST_F(DependencyOrderTest, SecondStartUpRunsAgainFromFreshState)
{
    Engine::Task<> first;
    LoadToEnd(setup, first);
    setup->Terminate();
    // Terminate drops the completion source but keeps the item's state; the Initialize call inside
    // the next LoadToEnd prepares the item for another run.
    EXPECT_EQ(a->CurrentState(), LoadItemState::Completed);
    EXPECT_FALSE(a->CompletionSource().has_value());

    // Without this the entries of the first run would stand in front of those of the second. The
    // listeners were added once in SetUp and are still in place after Terminate.
    Journal().clear();
    Engine::Task<> second;
    LoadToEnd(setup, second);
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(Entries("signal:"), (Strings{"B", "D", "A", "C"}));
}

// In both modes the load ends with B's own exception. B stays in Loading, since it never
// completes, while A, which waits for B, and C, whose group waits for G1, stay in Pending. D is
// left out of the checks because in parallel mode it starts together with B.
TEST_F(DependencyOrderTest, AThrowingItemFailsTheLoadAndNothingAfterItStarts)
{
    for (bool sequential : {false, true})
    {
        SCOPED_TRACE(sequential ? "sequential" : "parallel");
        Journal().clear();
        LoaderUtils::SetDisableParallelLoad(sequential);
        b->FailWith = "B broke";
        Engine::Task<> task;
        LoadToEnd(setup, task);

        ASSERT_TRUE(task.IsFaulted());
        EXPECT_EQ(FailureOf(task), "B broke");
        EXPECT_EQ(b->CurrentState(), LoadItemState::Loading);
        EXPECT_FALSE(b->IsLoaded());
        EXPECT_EQ(a->CurrentState(), LoadItemState::Pending);
        EXPECT_EQ(c->CurrentState(), LoadItemState::Pending);
        EXPECT_FALSE(g1->CompletionSource()->Task().IsCompleted());
        // Ends this run before the same setup is initialised again for the other mode.
        setup->Terminate();
    }
}

TEST_F(LoaderFixture, ASetupWithoutGroupsLoadsAtOnce)
{
    for (bool sequential : {false, true})
    {
        LoaderUtils::SetDisableParallelLoad(sequential);
        auto setup = Setup({});
        setup->Initialize();
        // No frame is stepped, so the task has to be complete when Load returns.
        EXPECT_TRUE(setup->Load().IsCompletedSuccessfully());
    }
}

TEST_F(LoaderFixture, AGroupWithoutValidItemsCompletesOnceItsDependenciesHave)
{
    // Two frames leave a moment after the first step at which the dependency is still running; the
    // test steps by hand to look at the groups at that point.
    auto slow = Item("Slow", 2);
    auto broken = Item("Broken");
    broken->Valid = false;
    auto first = Group("First", {slow});
    auto empty = Group("Empty", {broken});
    empty->SetDependencies({first});
    auto setup = Setup({first, empty});
    setup->Initialize();
    Engine::Task<> task = setup->Load();

    Step();
    EXPECT_FALSE(empty->CompletionSource()->Task().IsCompleted());
    Step();
    EXPECT_TRUE(empty->CompletionSource()->Task().IsCompletedSuccessfully());
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // The invalid item is reported and skipped, so the group has nothing of its own to wait for
    // and completes together with First, after the second step.
    EXPECT_EQ(broken->ContentRuns, 0);
    EXPECT_EQ(ErrorsWith("[LoadGroupDefinition] Load item at index 0 'Broken' in group 'Empty' is not valid"), 1);
}

// The invalid item would need 5 frames, and no frame is stepped here. The load can therefore
// complete at once only if it neither waits for that item nor runs it; the null entry in the
// dependency list is passed over too.
TEST_F(LoaderFixture, AnInvalidDependencyIsNotWaitedFor)
{
    auto invalid = Item("Invalid", 5);
    invalid->Valid = false;
    auto item = Item("Item");
    item->SetDependencies({invalid, nullptr});
    auto setup = Setup({Group("G", {item, invalid})});
    setup->Initialize();
    EXPECT_TRUE(setup->Load().IsCompletedSuccessfully());
    EXPECT_TRUE(item->IsLoaded());
}

TEST_F(LoaderFixture, AnItemInTwoGroupsStartsTwiceInParallelAndOnceInSequence)
{
    auto shared = Item("Shared");
    auto setup = Setup({Group("G1", {shared}), Group("G2", {shared})});

    Engine::Task<> parallel;
    LoadToEnd(setup, parallel);
    EXPECT_TRUE(parallel.IsCompletedSuccessfully());
    // In parallel mode each of the two groups runs the item for itself.
    EXPECT_EQ(shared->ContentRuns, 2);

    LoaderUtils::SetDisableParallelLoad(true);
    Engine::Task<> sequential;
    LoadToEnd(setup, sequential);
    EXPECT_TRUE(sequential.IsCompletedSuccessfully());
    // The counter carries over from the first load: 2 runs in parallel plus 1 in sequence make 3.
    EXPECT_EQ(shared->ContentRuns, 3);
}

// The sort follows item dependencies even into a disabled group, so Hidden is loaded ahead of
// User. In parallel mode an item held by an unavailable group is not run, and the wait for it is
// dropped with an error.
TEST_F(LoaderFixture, SequentialLoadSortsInAValidDependencyOfAnUnavailableGroup)
{
    auto hidden = Item("Hidden");
    auto user = Item("User");
    user->SetDependencies({hidden});
    auto off = Group("Off", {hidden});
    off->SetDisabled(true);
    auto setup = Setup({off, Group("On", {user})});
    LoaderUtils::SetDisableParallelLoad(true);
    RecordStarts();

    Engine::Task<> task;
    LoadToEnd(setup, task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Entries("signal:"), (Strings{"Hidden", "User"}));
    // The sort reports that no available group holds it, and loads it all the same.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error),
              (Strings{"Load item 'Hidden' has no prepared sorting group, is it assigned to a group?"}));
}

// ---- Waits that would never end: reported, dropped, and the load completes ----

struct NeverEndingCase
{
    // Becomes the suffix of the test name, where GoogleTest accepts letters, digits and
    // underscores, and it must differ between cases.
    const char* Name;
    bool Sequential;
};

class CycleTest : public LoaderFixture, public ::testing::WithParamInterface<NeverEndingCase>
{
protected:
    void SetUp() override
    {
        LoaderFixture::SetUp();
        // Has to follow the base set-up, which resets the preference store and would wipe the
        // switch.
        LoaderUtils::SetDisableParallelLoad(GetParam().Sequential);
    }
};

// The walk goes from A to B and finds A again, so B's wait for A is the one dropped. B then starts
// first and A follows once B is done, in both modes. The cycle in the message begins with the item
// whose wait was dropped.
TEST_P(CycleTest, TwoItemsWaitingForEachOtherAreReportedAndLoadFirstReachedLast)
{
    auto a = Item("A", 1);
    auto b = Item("B", 1);
    a->SetDependencies({b});
    b->SetDependencies({a});
    auto setup = Setup({Group("G", {a, b})});
    RecordStarts();

    Engine::Task<> task;
    LoadToEnd(setup, task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Entries("signal:"), (Strings{"B", "A"}));
    EXPECT_EQ(ErrorsWith("Load items wait for each other in a dependency cycle: 'B' starts without waiting for 'A' "
                         "(cycle 'B' -> 'A' -> 'B', setup 'Setup')"),
              1);
}

// The shortest cycle, with one item on both ends of the wait.
TEST_P(CycleTest, AnItemWaitingForItselfStillLoads)
{
    auto self = Item("Self");
    self->SetDependencies({self});
    auto setup = Setup({Group("G", {self})});
    Engine::Task<> task;
    LoadToEnd(setup, task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(ErrorsWith("'Self' starts without waiting for 'Self' (cycle 'Self' -> 'Self', setup 'Setup')"), 1);
}

TEST_P(CycleTest, ACycleThroughAGroupDependencyIsReported)
{
    // G2 needs G1, while an item of G1 needs an item of G2.
    auto first = Item("First", 1);
    auto second = Item("Second", 1);
    // First waits for Second directly, and Second waits for First through its group, so neither
    // the item dependencies nor the group dependencies form a cycle on their own.
    first->SetDependencies({second});
    auto g1 = Group("G1", {first});
    auto g2 = Group("G2", {second});
    g2->SetDependencies({g1});
    auto setup = Setup({g1, g2});

    Engine::Task<> task;
    int frames = LoadToEnd(setup, task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // Both modes take 2 frames by different routes: in parallel First runs and then Second, once
    // G1 is complete; in sequence Second runs and then First.
    EXPECT_EQ(frames, 2);
    // Only the parallel mode waits for groups; the sequential order already puts Second first.
    EXPECT_EQ(ErrorsWith("dependency cycle"), GetParam().Sequential ? 0 : 1);
    // The way back runs through the group wait: Second's group waits for First's.
    EXPECT_EQ(ErrorsWith("'First' starts without waiting for 'Second' (cycle 'First' -> 'Second' -> 'First'"),
              GetParam().Sequential ? 0 : 1);
    EXPECT_TRUE(first->IsLoaded() && second->IsLoaded());
}

// Unlike an item in a disabled group, which the sequential sort still loads, an item that no group
// holds is not run in either mode. The wait is reported and dropped, and the user loads without
// it.
TEST_P(CycleTest, ADependencyOnAnItemInNoGroupIsReported)
{
    auto stray = Item("Stray", 1);
    auto user = Item("User");
    user->SetDependencies({stray});
    auto setup = Setup({Group("G", {user})});

    Engine::Task<> task;
    LoadToEnd(setup, task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(user->IsLoaded());
    EXPECT_EQ(stray->ContentRuns, 0);
    EXPECT_EQ(ErrorsWith("'User' depends on 'Stray', which the setup does not load"), 1);
}

INSTANTIATE_TEST_SUITE_P(BothModes, CycleTest,
                         ::testing::Values(NeverEndingCase{"Parallel", false}, NeverEndingCase{"Sequential", true}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

// Here the wait of the first listed group is dropped, so A runs before B. In the cycle of two
// items it is the item reached last that goes first.
TEST_F(LoaderFixture, GroupsWaitingForEachOtherAreReportedInParallelMode)
{
    auto a = Item("A", 1);
    auto b = Item("B", 1);
    auto g1 = Group("G1", {a});
    auto g2 = Group("G2", {b});
    g1->SetDependencies({g2});
    g2->SetDependencies({g1});
    auto setup = Setup({g1, g2});
    RecordStarts();

    Engine::Task<> task;
    LoadToEnd(setup, task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Entries("signal:"), (Strings{"A", "B"}));
    EXPECT_EQ(ErrorsWith("Load groups wait for each other in a dependency cycle: group 'G1' starts without waiting "
                         "for group 'G2' (cycle 'G1' -> 'G2' -> 'G1', setup 'Setup')"),
              1);
}

TEST_F(LoaderFixture, WaitsOnWhatAnUnavailableGroupHoldsAreReportedInParallelMode)
{
    auto hidden = Item("Hidden");
    auto user = Item("User");
    user->SetDependencies({hidden});
    auto off = Group("Off", {hidden});
    off->SetIsCurrentlyDisabledByDefines(true);
    auto on = Group("On", {user});
    on->SetDependencies({off});
    auto setup = Setup({off, on});

    Engine::Task<> task;
    // A limit of 3 frames keeps the test short if a wait should hang. The expected count is 0,
    // because User takes no frames and both of its waits, for the group and for the item, are
    // dropped.
    int frames = LoadToEnd(setup, task, 3);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(user->IsLoaded());
    EXPECT_EQ(hidden->ContentRuns, 0);
    EXPECT_EQ(ErrorsWith("Load group 'On' depends on group 'Off', which the setup does not load"), 1);
    EXPECT_EQ(ErrorsWith("Load item 'User' depends on 'Hidden', which the setup does not load"), 1);
}

// ---- Enumeration and its messages ----

TEST_F(LoaderFixture, ValidItemsSkipUnavailableGroupsAndReportNullsOnEveryWalk)
{
    auto a = Item("A");
    auto invalid = Item("Invalid");
    invalid->Valid = false;
    auto off = Group("Off", {Item("OffItem")});
    off->SetDisabled(true);
    auto g = Group("G", {a, nullptr, invalid});
    // The null group is second in this list but is reported at index 0, because the disabled group
    // before it is filtered out first. Items are counted by their place in the group, so the null
    // item keeps index 1.
    auto setup = Setup({off, nullptr, g});

    auto valid = setup->GetValidLoadItems();
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty()); // lazy: nothing read yet
    EXPECT_EQ(Names(valid.ToVector()), (Strings{"A"}));
    // A second walk reads the groups again and logs the nulls again, which is why the counts below
    // are 2.
    EXPECT_EQ(Names(valid.ToVector()), (Strings{"A"}));
    // The index counts the entries that pass the availability filter.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "Group at index 0 is null "), 2);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "Load item at index 1 in group 'G' is null"), 2);
    // This walk leaves out an invalid item without a message, while loading a group reports it.
    EXPECT_EQ(ErrorsWith("Invalid"), 0);

    auto available = setup->GetAvailableLoadGroups().ToVector();
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0], g);
    EXPECT_EQ(Names(setup->GetValidLoadItemsSorted().ToVector()), (Strings{"A"}));
}

// Initialize and Terminate do not apply the availability filter, so a disabled group and its items
// get their completion sources and lose them again. Null groups and null items are passed over.
TEST_F(LoaderFixture, InitializeAndTerminateReachEveryGroupAvailableOrNot)
{
    auto hidden = Item("Hidden");
    auto off = Group("Off", {hidden, nullptr});
    off->SetDisabled(true);
    auto setup = Setup({off, nullptr});
    EXPECT_EQ(hidden->CurrentState(), LoadItemState::Undefined);
    setup->Initialize();
    EXPECT_EQ(hidden->CurrentState(), LoadItemState::Pending);
    EXPECT_TRUE(hidden->CompletionSource().has_value());
    EXPECT_TRUE(off->CompletionSource().has_value());
    setup->Terminate();
    EXPECT_FALSE(hidden->CompletionSource().has_value());
    EXPECT_FALSE(off->CompletionSource().has_value());
    // Terminate takes the completion source away but does not set the state back to Undefined.
    EXPECT_EQ(hidden->CurrentState(), LoadItemState::Pending);
}

} // namespace LoaderTests
