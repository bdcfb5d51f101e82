/*
 * Follows a single load item from its first state to loaded: comparison, signals, validity,
 * progress, simulated progress and the line shown for it. Most tests initialize an item, start its
 * load and step the engine by a known number of frames. A frame lasts 15.625 ms, so 64 frames make
 * one second, and the timing tests count on that. The reported, simulated and displayed progress
 * all go through one stored value, which reports can raise but not lower.
 */
#include "LoaderTestSupport.h"

#include "core/loader/LoadItemStateExtensions.h"
#include "core/text/HT.h"

namespace LoaderTests
{

using Vesk::Core::Debugging::HtmlBuilder::HT;
using Vesk::Loader::LoadItemStateExtensions;

// With A depending on B, A compares as -1 to B and B as 1 to A, so the dependent item sorts first.
// Anything sorts after null. A result of 0 also covers unrelated items such as A and C, so it does
// not mean that they are the same.
TEST_F(LoaderFixture, CompareToOrdersByDirectDependencies)
{
    auto a = Item("A");
    auto b = Item("B");
    auto c = Item("C");
    a->SetDependencies({b});
    struct Case
    {
        Engine::Ptr<TestLoadItem> self;
        Engine::Ptr<ALoadItemDefinition> other;
        int32_t expected;
    };
    for (const Case& test : {Case{a, a, 0}, Case{a, nullptr, 1}, Case{a, b, -1}, Case{b, a, 1}, Case{a, c, 0}})
        EXPECT_EQ(test.self->CompareTo(test.other), test.expected)
            << test.self->Name() << " vs " << (test.other ? test.other->Name() : "none");
}

// The numbers in the texts are the raw state values: 1 is Pending and 2 is Loading. Listeners are
// called before the state moves on, so at completion the item is still Loading and does not yet
// count as loaded.
TEST_F(LoaderFixture, StatesMoveThroughALoadAndSignalsSeeTheStateBefore)
{
    auto item = Item("Item", 10);
    EXPECT_EQ(item->CurrentState(), LoadItemState::Undefined);
    item->Initialize();
    EXPECT_EQ(item->CurrentState(), LoadItemState::Pending);

    std::vector<std::string> seen;
    item->LoadStartedSignal().AddListener(
        ALoadItemDefinition::ItemSignal::Callback([&seen](Engine::Ptr<ALoadItemDefinition> started) {
            seen.push_back("started in " + std::to_string(static_cast<int>(started->CurrentState())));
        }));
    item->LoadCompletedSignal().AddListener(
        ALoadItemDefinition::ItemSignal::Callback([&seen](Engine::Ptr<ALoadItemDefinition> done) {
            seen.push_back("completed in " + std::to_string(static_cast<int>(done->CurrentState())) +
                           (done->IsLoaded() ? " loaded" : " not loaded"));
        }));

    Engine::Task<> task = item->Load();
    EXPECT_EQ(item->CurrentState(), LoadItemState::Loading);
    Step(10);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(item->CurrentState(), LoadItemState::Completed);
    EXPECT_TRUE(item->IsLoaded());
    EXPECT_EQ(seen, (std::vector<std::string>{"started in 1", "completed in 2 not loaded"}));
    // 10 * 15.625 = 156.25, cut to 156.
    EXPECT_EQ(item->LoadTime(), 156.0f); // 10 frames of 15.625 ms, whole milliseconds

    // Terminating clears the loaded mark but keeps the state and the measured time, so the state
    // alone does not tell whether the item is loaded.
    item->Terminate();
    EXPECT_FALSE(item->IsLoaded());
    EXPECT_EQ(item->CurrentState(), LoadItemState::Completed);
    EXPECT_EQ(item->LoadTime(), 156.0f);
}

// An invalid item does not fail its task. It logs an error, skips its content and still counts as
// loaded, so a setup can go on past it.
TEST_F(LoaderFixture, AnInvalidItemIsReportedAndCompletesWithoutContent)
{
    auto item = Item("Broken");
    item->Valid = false;
    item->Initialize();
    EXPECT_TRUE(item->Load().IsCompletedSuccessfully());
    EXPECT_EQ(item->ContentRuns, 0);
    EXPECT_TRUE(item->IsLoaded());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "Load item 'Broken' isn't valid!"), 1);
}

TEST_F(LoaderFixture, ProgressIsClampedUntilLoadedAndReportsNeverLowerIt)
{
    auto item = Item("Item", 1);
    item->SetLoadWeight(4.0f);
    item->Initialize();
    struct Case
    {
        float stored;
        float progress;
    };
    // Until the item is loaded its progress is held between 0 and 0.99, whatever is stored. With a
    // weight of 4, a stored 3.0 gives 0.99 and a weighted 3.96, and a stored 0.25 gives 1.0.
    for (const Case& test : {Case{-0.5f, 0.0f}, Case{0.25f, 0.25f}, Case{1.0f, 0.99f}, Case{3.0f, 0.99f}})
    {
        item->SetStoredProgress(test.stored);
        EXPECT_FLOAT_EQ(item->GetLoadingProgress(), test.progress) << test.stored;
        EXPECT_FLOAT_EQ(item->GetCurrentLoadingWeight(), test.progress * 4.0f);
    }

    // The loop leaves 3.0 stored. Initializing again has to reset it, because reports do not lower
    // the value and 0.6 could not show otherwise.
    item->Initialize();
    item->Reports = {0.6f, 0.3f};
    Engine::Task<> task = item->Load();
    EXPECT_FLOAT_EQ(item->StoredProgress(), 0.6f);
    Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // Once loaded, the cap of 0.99 no longer applies, and the stored reports no longer matter.
    EXPECT_FLOAT_EQ(item->GetLoadingProgress(), 1.0f);
    EXPECT_FLOAT_EQ(item->GetCurrentLoadingWeight(), 4.0f);
}

TEST_F(LoaderFixture, SimulatedProgressReachesItsEndValueInTheGivenTime)
{
    // 192 frames are three seconds, one more than the default simulated time of two. That leaves a
    // stretch in which the simulation has ended and the content still runs.
    auto item = Item("Slow", 64 * 3);
    item->SetFakeLoadingTime(true);
    item->Initialize();
    Engine::Task<> task = item->Load();

    Step(64); // one of the two seconds
    EXPECT_GT(item->StoredProgress(), 0.0f);
    EXPECT_LT(item->StoredProgress(), 0.9f);
    // 130 frames in all, two more than the 128 of two seconds, so the curve has reached its end.
    Step(66);
    EXPECT_FLOAT_EQ(item->StoredProgress(), ALoadItemDefinition::MAX_FAKE_PROGRESS);
    // The value stays at 0.9 while the content is unfinished. Simulated time alone cannot complete
    // the item.
    Step(32);
    EXPECT_FLOAT_EQ(item->StoredProgress(), 0.9f);
    Step(64);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(item->GetLoadingProgress(), 1.0f);
}

// A content that reports once, from outside, at a moment the test chooses.
class ReportingItem : public TestLoadItem
{
public:
    // The callback handed to the load, kept so that the test can report between steps.
    LoadProgressCallback Report;
    // Completing this source ends the content, so the test and not a frame count decides when.
    Engine::TaskCompletionSource<> Finish;

    Engine::Task<> LoadContent(LoadProgressCallback progress) override
    {
        // Holds the item while its content waits for the test.
        Engine::Ptr<ReportingItem> self = SharedAs<ReportingItem>();
        Report = progress;
        co_await Finish.Task();
    }
};

TEST_F(LoaderFixture, AReportRestartsTheSimulatedCurveWhichKeepsItsEndTime)
{
    auto item = Engine::MakeObject<ReportingItem>();
    item->SetName("Reporting");
    item->SetFakeLoadingTime(true);
    item->Initialize();
    Engine::Task<> task = item->Load();

    Step(65); // one second of the tween
    float before = item->StoredProgress();
    ASSERT_LT(before, 0.9f);
    item->Report(0.2f); // below the stored value: the curve goes on from the stored value
    EXPECT_FLOAT_EQ(item->StoredProgress(), before);
    item->Report(0.8f);
    EXPECT_FLOAT_EQ(item->StoredProgress(), 0.8f);
    // 125 frames in all, just short of the 128 of two seconds.
    Step(60);
    EXPECT_LT(item->StoredProgress(), 0.9f);
    // 133 frames in all. Had the report at frame 65 started a fresh two seconds, the curve would
    // end near frame 193 and the next check would fail.
    Step(8); // the two-second mark, give or take the restart frame
    EXPECT_FLOAT_EQ(item->StoredProgress(), 0.9f);

    // A real report may go beyond the 0.9 at which the simulation stops.
    item->Report(0.95f);
    EXPECT_FLOAT_EQ(item->StoredProgress(), 0.95f);
    item->Finish.TrySetResult();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // The item stores this callback. One that refers back to its item would keep it alive, so it
    // is dropped here.
    item->Report = nullptr;
}

TEST_F(LoaderFixture, TheDetailLineShowsStateProgressAndID)
{
    auto item = Item("Audio");
    const std::string id = HT::Yellow("Audio").ToString();
    EXPECT_EQ(item->GetLoadingDetail(), HT::Blue("U").ToString() + " 00% - " + id);

    item->Initialize();
    // Rounded to whole percent and padded to two digits: 0.456 gives "46%" and 0.07 gives "07%".
    item->SetStoredProgress(0.456f);
    EXPECT_EQ(item->GetLoadingDetail(), HT::Red("P").ToString() + " 46% - " + id);
    item->SetStoredProgress(0.07f);
    EXPECT_EQ(item->GetLoadingDetail(), HT::Red("P").ToString() + " 07% - " + id);

    // This item needs no frames, so it is already complete when Load returns.
    item->Load();
    EXPECT_EQ(item->GetLoadingDetail(), HT::Lime("C").ToString() + " " + HT::Lime("100%").ToString() + " - " + id);

    // Validity is looked at before the state: an invalid item shows "Invalid" and no percentage,
    // even after it has completed.
    item->Valid = false;
    EXPECT_EQ(item->GetLoadingDetail(), HT::Red("Invalid").ToString() + " - " + id);
}

// The last row casts a number outside the declared states. It must give "X" and a fully
// transparent colour instead of failing.
TEST(LoadItemStateTest, EveryStateHasItsLetterAndColour)
{
    struct Case
    {
        LoadItemState state;
        std::string text;
        Engine::Color color;
    };
    const Case cases[] = {
        {LoadItemState::Undefined, HT::Blue("U").ToString(), {0.05f, 0.75f, 0.9f, 1.0f}},
        {LoadItemState::Pending, HT::Red("P").ToString(), {0.9f, 0.45f, 0.05f, 1.0f}},
        {LoadItemState::Loading, HT::Yellow("L").ToString(), {1.0f, 1.0f, 0.0f, 1.0f}},
        {LoadItemState::Completed, HT::Lime("C").ToString(), {0.29f, 0.9f, 0.05f, 1.0f}},
        {static_cast<LoadItemState>(9), "X", {0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(LoadItemStateExtensions::GetColoredShortString(test.state), test.text);
        Engine::Color color = LoadItemStateExtensions::GetColor(test.state);
        EXPECT_EQ(color.r, test.color.r);
        EXPECT_EQ(color.g, test.color.g);
        EXPECT_EQ(color.b, test.color.b);
        EXPECT_EQ(color.a, test.color.a);
    }
}

} // namespace LoaderTests
