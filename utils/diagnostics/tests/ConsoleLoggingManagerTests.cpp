/*
 * Drives the console log manager both directly through HandleLog and through the engine's logger,
 * and checks which messages stay, in what order, and how the counters follow them. MakeManager
 * gives each fixture test an active manager on an object of its own, and CountedTotal adds up the
 * three counters so that they can be set against the number of kept entries. The two ConsoleEntry
 * tests at the end need no game, since they work on plain entry values.
 */
#include <gtest/gtest.h>

#include "core/logging/Debug.h"
#include "core/testing/GameTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/scene/GameObject.h"
#include "utils/diagnostics/ConsoleLoggingManager.h"

#include <string>
#include <thread>
#include <vector>

namespace ConsoleLoggingManagerTestSupport
{

using Engine::LogType;
using Vesk::Debugging::Diagnostics::ConsoleEntry;
using Vesk::Debugging::Diagnostics::ConsoleLoggingManager;

/// Lets a test hand over messages of any type, as the engine's own assertions would.
class TestConsoleLoggingManager final : public ConsoleLoggingManager
{
public:
    using ConsoleLoggingManager::HandleLog;
};

class ConsoleLoggingManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        // The override replaces the base version, so the base set-up has to be called by hand, and
        // before the game is created.
        GameFixture::SetUp();
        CreateGame();
    }

    Engine::Ptr<TestConsoleLoggingManager>
    MakeManager(int capacity = ConsoleLoggingManager::DefaultMaximumConsoleEntries)
    {
        auto object = Engine::GameObject::Create("Console");
        // The object stays inactive until the capacity is set, so activation finds the manager
        // already configured.
        object->SetActive(false);
        auto manager = object->AddComponent<TestConsoleLoggingManager>();
        manager->SetMaximumConsoleEntries(capacity);
        object->SetActive(true);
        return manager;
    }

    // Asserts and exceptions come in through ErrorCount. An entry whose type is none of the known
    // ones is in no counter, so the total can be lower than the number of entries.
    static int CountedTotal(const ConsoleLoggingManager& manager)
    {
        return manager.ErrorCount() + manager.WarningCount() + manager.InfoCount();
    }
};

TEST_F(ConsoleLoggingManagerTest, TheThousandAndFirstMessageEvictsTheOldest)
{
    auto manager = MakeManager();
    // One message more than the default capacity of 1000, with the type values 0 to 4 taken in
    // turn. "message 0" has to go, which leaves "message 1" to "message 1000".
    for (int index = 0; index < 1001; ++index)
        manager->HandleLog("message " + std::to_string(index), "", static_cast<LogType>(index % 5));

    auto entries = manager->AllEntries();
    ASSERT_EQ(entries.Count(), 1000);
    EXPECT_EQ(entries.Front().Message, "message 1");
    EXPECT_EQ(entries.Back().Message, "message 1000");
    // The evicted message must also leave its counter; otherwise the total would read 1001.
    EXPECT_EQ(CountedTotal(*manager), 1000);
}

TEST_F(ConsoleLoggingManagerTest, EngineLogLinesAreCapturedWithTheirType)
{
    auto manager = MakeManager();
    // Lines as the engine writes them: straight into its log, past the framework's level switches.
    Engine::Logger::Write(Engine::LogLevel::Info, "info line");
    Engine::Logger::Write(Engine::LogLevel::Warning, "warning line");
    Engine::Logger::Write(Engine::LogLevel::Error, "error line");
    Engine::Logger::Write(Engine::LogLevel::Exception, "exception line");

    auto entries = manager->AllEntries();
    ASSERT_EQ(entries.Count(), 4);
    EXPECT_EQ(entries[0].LogType, LogType::Log);
    EXPECT_EQ(entries[3].LogType, LogType::Exception);
    EXPECT_EQ(entries[2].Message, "error line");
    EXPECT_EQ(manager->InfoCount(), 1);
    EXPECT_EQ(manager->WarningCount(), 1);
    // The error line and the exception line share this counter, although their entries keep
    // different types.
    EXPECT_EQ(manager->ErrorCount(), 2);
}

TEST_F(ConsoleLoggingManagerTest, FacadeLinesAreCountedAsTheEngineLinesOfTheirLevel)
{
    auto manager = MakeManager();
    VDEBUG_LOG("info line");
    VDEBUG_LOG_WARNING("warning line");
    VDEBUG_LOG_ERROR("error line");
    VDEBUG_LOG_EXCEPTION(Engine::InvalidOperationException("exception line"));

    auto entries = manager->AllEntries();
    ASSERT_EQ(entries.Count(), 4);
    EXPECT_EQ(entries[0].LogType, LogType::Log);
    EXPECT_EQ(entries[1].LogType, LogType::Warning);
    EXPECT_EQ(entries[2].LogType, LogType::Error);
    EXPECT_EQ(entries[3].LogType, LogType::Exception);
    // The logged exception arrives as its type name, a colon and its text.
    EXPECT_EQ(entries[3].Message, "InvalidOperationException: exception line");
    EXPECT_EQ(manager->InfoCount(), 1);
    EXPECT_EQ(manager->WarningCount(), 1);
    EXPECT_EQ(manager->ErrorCount(), 2);
}

TEST_F(ConsoleLoggingManagerTest, AssertsAndExceptionsCountAsErrorsUntilEvicted)
{
    // With room for two entries, each message from the third on pushes one out, so the counters
    // have to go down as well as up.
    auto manager = MakeManager(2);
    manager->HandleLog("assert", "", LogType::Assert);
    manager->HandleLog("exception", "", LogType::Exception);
    EXPECT_EQ(manager->ErrorCount(), 2);
    // This evicts the assert and the next call evicts the exception, which takes ErrorCount from 2
    // through 1 to 0.
    manager->HandleLog("info", "", LogType::Log);
    manager->HandleLog("warning", "", LogType::Warning);
    EXPECT_EQ(manager->ErrorCount(), 0);
    EXPECT_EQ(manager->InfoCount(), 1);
    EXPECT_EQ(manager->WarningCount(), 1);
    // The value 7 is kept as an entry but counted nowhere. It evicts "info", so of the two entries
    // left only "warning" is counted and the total is 1.
    manager->HandleLog("unknown type", "", static_cast<LogType>(7));
    EXPECT_EQ(CountedTotal(*manager), 1);
}

TEST_F(ConsoleLoggingManagerTest, AfterClearTheCountersFollowTheNewListWhileTheHistoryGrows)
{
    auto manager = MakeManager(3);
    manager->HandleLog("a", "", LogType::Error);
    manager->HandleLog("b", "", LogType::Warning);
    manager->Clear();
    // Clear empties the counted list, while AllEntries goes on returning the history with "a" and
    // "b".
    EXPECT_EQ(CountedTotal(*manager), 0);
    EXPECT_EQ(manager->AllEntries().Count(), 2);

    for (const char* message : {"c", "d", "e", "f"})
        manager->HandleLog(message, "", LogType::Log);
    // The since-clear list holds three and counts them; the history overwrote its oldest without counting.
    EXPECT_EQ(manager->InfoCount(), 3);
    EXPECT_EQ(CountedTotal(*manager), 3);
    // The history went from a, b to a, b, c, then b, c, d, then c, d, e and at last d, e, f.
    // Clearing does not restart it, but the capacity of three still bounds it.
    auto history = manager->AllEntries().ToArray();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].Message, "d");
    EXPECT_EQ(history[2].Message, "f");

    manager->Clear();
    EXPECT_EQ(CountedTotal(*manager), 0);
}

TEST_F(ConsoleLoggingManagerTest, MessagesFromEightThreadsAreAllKept)
{
    constexpr int threads = 8;
    constexpr int perThread = 125;
    // Eight threads with 125 messages each make 1000, exactly the default capacity. Raising either
    // constant without a larger capacity would evict messages and break the counts below.
    auto manager = MakeManager();
    std::vector<std::thread> writers;
    for (int thread = 0; thread < threads; ++thread)
        writers.emplace_back([thread] {
            for (int index = 0; index < perThread; ++index)
                Engine::Logger::Write(Engine::LogLevel::Warning, fmt::format("thread {} message {}", thread, index));
        });
    // Readers on the main thread meanwhile see consistent copies.
    while (manager->AllEntries().Count() < threads * perThread)
        EXPECT_LE(manager->WarningCount(), threads * perThread);
    // A std::thread that is still joinable when it is destroyed ends the program, so each writer
    // is joined before the vector goes out of scope.
    for (auto& writer : writers)
        writer.join();

    auto entries = manager->AllEntries();
    ASSERT_EQ(entries.Count(), threads * perThread);
    EXPECT_EQ(manager->WarningCount(), threads * perThread);
    // Holds, for each thread, the message number expected from it next. Threads may interleave
    // freely, but a lost, doubled or reordered message within one thread shows up as a mismatch.
    std::vector<int> next(threads, 0);
    for (const ConsoleEntry& entry : entries)
    {
        // "thread " is seven characters long, so index 7 is the thread's digit. This works for
        // single-digit thread numbers only.
        int thread = entry.Message[7] - '0';
        // Each thread's messages arrive in its own order.
        EXPECT_EQ(entry.Message, fmt::format("thread {} message {}", thread, next[thread]));
        ++next[thread];
    }
}

TEST_F(ConsoleLoggingManagerTest, ADestroyedManagerStopsListening)
{
    auto manager = MakeManager();
    Engine::Logger::Write(Engine::LogLevel::Info, "before");
    Engine::Destroy(manager->gameObject());
    Step(1);
    Engine::Logger::Write(Engine::LogLevel::Info, "after");
    // The test's own pointer keeps the manager readable after its object is destroyed. Only
    // "before" is there, so "after" no longer reached it.
    EXPECT_EQ(manager->AllEntries().Count(), 1);
}

TEST_F(ConsoleLoggingManagerTest, ACapacityBelowOneIsLoggedAndTheDefaultKept)
{
    // A capacity of 0 is refused with a log line, not an exception, so MakeManager still returns a
    // working manager.
    auto manager = MakeManager(0);
    EXPECT_TRUE(log().ContainsFragment("MaximumConsoleEntries must be at least 1"));
    EXPECT_EQ(manager->MaximumConsoleEntries(), ConsoleLoggingManager::DefaultMaximumConsoleEntries);
}

TEST(ConsoleEntryTest, PreviewsAreTheFirstLineCutToTheirLength)
{
    struct Case
    {
        std::string text;
        std::string messagePreview;
        std::string stackTracePreview;
    };
    // Each text goes into both fields. The 300 characters are cut to 180 for the message and to
    // 120 for the stack trace, a line break ends the preview earlier, and empty text stays empty.
    const std::vector<Case> cases = {
        {"first line\nsecond line", "first line", "first line"},
        {std::string(300, 'x'), std::string(180, 'x'), std::string(120, 'x')},
        {"", "", ""},
    };
    for (const auto& c : cases)
    {
        ConsoleEntry entry;
        entry.Message = c.text;
        entry.StackTrace = c.text;
        EXPECT_EQ(entry.MessagePreview(), c.messagePreview);
        EXPECT_EQ(entry.StackTracePreview(), c.stackTracePreview);
    }
}

TEST(ConsoleEntryTest, MatchesComparesTextTraceAndType)
{
    ConsoleEntry entry;
    entry.Message = "m";
    entry.StackTrace = "s";
    // A separate object with equal contents, which shows that Matches compares values and not
    // addresses.
    ConsoleEntry copy(entry);
    EXPECT_TRUE(entry.Matches(&entry));
    EXPECT_TRUE(entry.Matches(&copy));
    EXPECT_FALSE(entry.Matches(nullptr));
    // Text and trace are still equal here, so the type alone decides the result.
    copy.LogType = LogType::Error;
    EXPECT_FALSE(entry.Matches(&copy));
}

} // namespace ConsoleLoggingManagerTestSupport
