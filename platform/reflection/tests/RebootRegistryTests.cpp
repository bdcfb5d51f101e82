/*
 * Registers entries in a RebootRegistry and checks the order they come out in, the data each one
 * records, and what Run does with them. Entries come in through ExecuteOnReboot,
 * ExecuteOnRebootAwaited, ClearOnReboot or Add. The first tests call the stored actions by hand.
 * Those on the RebootRunTest fixture go through Run, which waits for awaited entries and carries
 * on after failures, while a memory sink collects the log lines. Each test builds its own
 * registry, but the statics of RebootGame::AGame and the Logger settings are shared by the
 * process, so they are set or restored around use.
 */
#include "platform/reflection/RebootRegistry.h"

#include "platform/diagnostics/Log.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace RebootGame
{
struct AGame
{
    // Starts at a value other than int's default, because a reset to 0 could not be seen on a
    // field that already held 0.
    static inline int s_Lives = 3;
    static inline std::shared_ptr<int> s_Promise;
};
struct ScreenManager
{
};
} // namespace RebootGame

namespace
{
// Flattens the entries to "Owner.Member" texts in the order Entries() yields them, so one vector
// comparison checks both order and naming.
std::vector<std::string> Labels(const RebootRegistry& registry)
{
    std::vector<std::string> labels;
    for (const RebootEntry& entry : registry.Entries())
        labels.push_back(entry.Label());
    return labels;
}

TEST(RebootRegistryTest, EntriesRunByOrderAndEqualOrdersKeepRegistrationOrder)
{
    struct Registration
    {
        int Order;
        std::string Member;
    };
    struct Case
    {
        std::vector<Registration> Registrations;
        std::vector<std::string> Expected;
    };
    // In the third case -1200 (w) comes first, then the two -50 entries as registered (y before
    // v), then both zeros (x, z), then 1000 (late). An unstable sort could swap the equal ones.
    const std::vector<Case> cases = {
        {{{-100, "a"}, {0, "b"}, {-1000, "c"}}, {"T.c", "T.a", "T.b"}},
        {{{0, "first"}, {0, "second"}, {0, "third"}}, {"T.first", "T.second", "T.third"}},
        {{{1000, "late"}, {0, "x"}, {-50, "y"}, {0, "z"}, {-1200, "w"}, {-50, "v"}},
         {"T.w", "T.y", "T.v", "T.x", "T.z", "T.late"}},
        {{}, {}},
    };
    for (const Case& c : cases)
    {
        RebootRegistry registry;
        for (const Registration& r : c.Registrations)
            registry.ExecuteOnReboot(r.Order, "T", r.Member, [] {});
        EXPECT_EQ(Labels(registry), c.Expected);
    }
}

TEST(RebootRegistryTest, ClearEntriesResetStaticsToTheirDefault)
{
    RebootRegistry registry;
    registry.ClearOnReboot<RebootGame::AGame>(0, "s_Lives", &RebootGame::AGame::s_Lives);
    registry.ClearOnReboot<RebootGame::AGame>(0, "s_Promise", &RebootGame::AGame::s_Promise);
    // The values are set after registration: an entry holds the address of the static, so its
    // action resets whatever is there when it runs.
    RebootGame::AGame::s_Lives = 3;
    RebootGame::AGame::s_Promise = std::make_shared<int>(1);

    for (const RebootEntry& entry : registry.Entries())
    {
        EXPECT_EQ(entry.Kind, RebootKind::Clear);
        EXPECT_EQ(entry.Owner, std::type_index(typeid(RebootGame::AGame)));
        entry.Action();
    }
    EXPECT_EQ(RebootGame::AGame::s_Lives, 0);
    EXPECT_EQ(RebootGame::AGame::s_Promise, nullptr);
    // An owner given as a C++ type is labelled by its simple name, without the RebootGame
    // namespace.
    EXPECT_EQ(Labels(registry), (std::vector<std::string>{"AGame.s_Lives", "AGame.s_Promise"}));
}

TEST(RebootRegistryTest, KindsAndLabelsAreRecorded)
{
    RebootRegistry registry;
    int calls = 0;
    registry.ExecuteOnReboot<RebootGame::ScreenManager>(-1000, "OnReboot", [&] { ++calls; });
    registry.ClearOnReboot(-50, "SavingManager", "_instance", [&] { calls += 10; });

    ASSERT_EQ(registry.Count(), 2u);
    const RebootEntry& execute = registry.Entries()[0];
    EXPECT_EQ(execute.Kind, RebootKind::Execute);
    EXPECT_EQ(execute.Order, -1000);
    EXPECT_EQ(execute.OwnerName, "ScreenManager");
    EXPECT_EQ(execute.MemberName, "OnReboot");
    // A plain entry fills Action and leaves AwaitableAction empty; Kind tells which of the two
    // applies.
    EXPECT_FALSE(execute.AwaitableAction);
    const RebootEntry& clear = registry.Entries()[1];
    EXPECT_EQ(clear.Label(), "SavingManager._instance");
    // An owner given as text has a name but no C++ type, so Owner stays empty.
    EXPECT_EQ(clear.Owner, std::nullopt);

    for (const RebootEntry& entry : registry.Entries())
        entry.Action();
    // The two actions add 1 and 10, so 11 means that each ran exactly once.
    EXPECT_EQ(calls, 11);
}

TEST(RebootRegistryTest, RejectsEntriesWithoutAFittingCallable)
{
    RebootRegistry registry;
    EXPECT_THROW(registry.ExecuteOnReboot(0, "T", "m", nullptr), ArgumentNullException);
    EXPECT_THROW(registry.ExecuteOnRebootAwaited(0, "T", "m", nullptr), ArgumentNullException);
    // Action is set, but the kind is ExecuteAwaited, which needs AwaitableAction. Add goes by the
    // callable that fits the kind, so it rejects the entry, and the final count shows that a
    // rejected entry leaves nothing behind.
    RebootEntry wrong;
    wrong.Kind = RebootKind::ExecuteAwaited;
    wrong.OwnerName = "T";
    wrong.MemberName = "m";
    wrong.Action = [] {};
    EXPECT_THROW(registry.Add(wrong), ArgumentNullException);
    EXPECT_EQ(registry.Count(), 0u);
}

// Captures exception-level log lines for one test.
class RebootRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Logger::AddSink(sink);
        Logger::SetStderrEnabled(false);
    }
    void TearDown() override
    {
        // Logger's sinks and stderr switch outlive the test, so both are put back here for the
        // tests that follow.
        Logger::RemoveSink(sink);
        Logger::SetStderrEnabled(true);
    }

    std::shared_ptr<MemoryLogSink> sink = std::make_shared<MemoryLogSink>();
};

TEST_F(RebootRunTest, RunsInOrderAndWaitsForAwaitedEntries)
{
    RebootRegistry registry;
    std::vector<std::string> calls;
    // Gives the awaited entry a task that stays pending until the test completes it, which makes
    // the pause in Run observable.
    TaskCompletionSource<void> screensGone;
    registry.ClearOnReboot(0, "AGame", "_whenLoadedPromise", [&] { calls.push_back("clear"); });
    registry.ExecuteOnReboot(-100, "Loader", "OnRebootGame", [&] { calls.push_back("execute"); });
    registry.ExecuteOnRebootAwaited(-1000, "ScreenManager", "OnReboot", [&] {
        calls.push_back("awaited");
        return screensGone.Task();
    });

    Task<void> run = registry.Run();
    EXPECT_EQ(calls, std::vector<std::string>{"awaited"}); // the next entry waits for the task
    EXPECT_FALSE(run.IsCompleted());

    // Completing the task resumes Run inside this call: the remaining entries have already run by
    // the next line, with nothing pumped in between.
    screensGone.TrySetResult();
    EXPECT_EQ(calls, (std::vector<std::string>{"awaited", "execute", "clear"}));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(sink->Messages().empty());
}

TEST_F(RebootRunTest, AFailingEntryIsLoggedAndTheNextStillRuns)
{
    RebootRegistry registry;
    std::vector<std::string> calls;
    registry.ExecuteOnReboot(-200, "AGame", "DestroyInstance", [] { throw InvalidOperationException("gone"); });
    // This failure arrives as a faulted task, the previous one as a direct throw; both end up as
    // the same kind of log line.
    registry.ExecuteOnRebootAwaited(-100, "Loader", "OnRebootGame", [] {
        return Task<void>::FromException(std::make_exception_ptr(ArgumentException("bad scene")));
    });
    registry.ExecuteOnReboot(0, "Auth", "OnReboot", [&] { calls.push_back("auth"); });

    Task<void> run = registry.Run();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(calls, std::vector<std::string>{"auth"});
    EXPECT_EQ(sink->Messages(LogLevel::Exception),
              (std::vector<std::string>{"Reboot entry 'AGame.DestroyInstance' failed: InvalidOperationException: gone",
                                        "Reboot entry 'Loader.OnRebootGame' failed: ArgumentException: bad scene"}));
}

TEST_F(RebootRunTest, ErrorHandlerReplacesTheLogLine)
{
    RebootRegistry registry;
    registry.ExecuteOnReboot(5, "T", "Boom", [] { throw FormatException("x"); });
    std::vector<std::string> failed;
    // With a handler passed, the failure goes to it along with the entry, and the sink stays
    // empty.
    Task<void> run = registry.Run([&](const RebootEntry& entry, std::exception_ptr exception) {
        failed.push_back(entry.Label() + " " + DescribeException(exception));
    });
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(failed, std::vector<std::string>{"T.Boom FormatException: x"});
    EXPECT_TRUE(sink->Messages().empty());
}

TEST(RebootRegistryTest, ClearDropsEntriesAndGlobalIsOneInstance)
{
    RebootRegistry registry;
    registry.ExecuteOnReboot(0, "T", "m", [] {});
    registry.Clear();
    EXPECT_EQ(registry.Count(), 0u);
    EXPECT_EQ(&RebootRegistry::Global(), &RebootRegistry::Global());
}
} // namespace
