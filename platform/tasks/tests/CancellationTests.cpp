/*
 * Checks that cancellation runs synchronously: a source hands out tokens, callbacks are registered
 * on a token, and cancelling the source runs them before Cancel() returns, so the tests read their
 * counters straight afterwards. The callbacks write to locals by reference, which works because
 * those locals live until the test ends. Registrations thrown away with a void cast still run, so
 * letting one go does not unregister it; only Dispose() does. The linked tests show that
 * cancellation flows from a parent to its child and not back.
 */
#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/CancellationToken.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Engine;

TEST(CancellationTest, CancelRunsEveryCallbackOnceInRegistrationOrder)
{
    CancellationTokenSource source;
    std::vector<std::string> calls;
    CancellationToken token = source.Token();
    (void)token.Register([&] { calls.push_back("first"); });
    (void)token.Register([&] { calls.push_back("second"); });
    EXPECT_FALSE(token.IsCancellationRequested());

    source.Cancel();
    // The second call must do nothing; were the callbacks run again, `calls` would hold four
    // entries.
    source.Cancel();

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationTest, RegisteringOnACancelledTokenRunsTheCallbackAtOnce)
{
    CancellationTokenSource source;
    source.Cancel();
    // The source is already cancelled, so no later event could run the callback; Register itself
    // has to call it before returning.
    int calls = 0;
    (void)source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(CancellationTest, ADisposedRegistrationDoesNotRun)
{
    CancellationTokenSource source;
    int calls = 0;
    // The weights 100, 10 and 1 make the sum tell which callbacks ran: 101 would mean this one
    // did, 11 the one disposed during the cancellation.
    CancellationTokenRegistration disposedEarly = source.Token().Register([&] { calls += 100; });
    disposedEarly.Dispose();
    // A callback may dispose one that has not run yet during the same cancellation.
    std::optional<CancellationTokenRegistration> later;
    (void)source.Token().Register([&] { later->Dispose(); });
    // Registered after the callback that disposes it, so its turn has not come when that callback
    // runs. The optional must be filled before Cancel(), because the lambda dereferences it.
    later = source.Token().Register([&] { calls += 10; });
    (void)source.Token().Register([&] { calls += 1; });

    source.Cancel();

    EXPECT_EQ(calls, 1);
    disposedEarly.Dispose(); // twice is harmless
}

TEST(CancellationTest, ManyDisposedRegistrationsLeaveTheOthersToRunInOrder)
{
    CancellationTokenSource source;
    std::vector<int> calls;
    std::vector<CancellationTokenRegistration> registrations;
    for (int index = 0; index < 100; ++index)
        registrations.push_back(source.Token().Register([&calls, index] { calls.push_back(index); }));
    // In both directions, so that emptied entries are compacted away between disposals.
    for (int index = 0; index < 100; ++index)
        if (index % 4 == 1 || index % 4 == 3)
            registrations[index].Dispose();
    // The first pass removed the 50 odd indexes; this one goes down through 98, 94 and so on to 2.
    // That leaves 0, 4, up to 96, plus the late registration 100.
    for (int index = 99; index >= 0; --index)
        if (index % 4 == 2)
            registrations[index].Dispose();
    (void)source.Token().Register([&calls] { calls.push_back(100); });

    source.Cancel();

    std::vector<int> expected;
    for (int index = 0; index < 100; index += 4)
        expected.push_back(index);
    expected.push_back(100);
    EXPECT_EQ(calls, expected);
}

TEST(CancellationTest, AllCallbacksRunAndTheFirstErrorIsRethrown)
{
    CancellationTokenSource source;
    int calls = 0;
    (void)source.Token().Register([] { throw InvalidOperationException("first"); });
    (void)source.Token().Register([] { throw FormatException("second"); });
    (void)source.Token().Register([&] { ++calls; });

    // The two failing callbacks throw different types, which shows whose error comes out. It must
    // come out only after the third callback has run, so `calls` is already 1.
    EXPECT_THROW(source.Cancel(), InvalidOperationException);
    EXPECT_EQ(calls, 1);
}

TEST(CancellationTest, NoneIsNeverCancelled)
{
    CancellationToken none = CancellationToken::None();
    bool called = false;
    // The empty token still returns a registration, and disposing it must be harmless.
    CancellationTokenRegistration registration = none.Register([&] { called = true; });
    registration.Dispose();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_FALSE(called);
    EXPECT_TRUE(none == CancellationToken());
}

TEST(CancellationTest, ThrowIfCancellationRequestedThrowsTheCancellation)
{
    CancellationTokenSource source;
    EXPECT_NO_THROW(source.Token().ThrowIfCancellationRequested());
    source.Cancel();
    try
    {
        source.Token().ThrowIfCancellationRequested();
        // Leaves the test with a failure; without it, a call that does not throw would pass
        // unnoticed.
        FAIL() << "no exception";
    }
    catch (const OperationCanceledException& e)
    {
        EXPECT_STREQ(e.what(), "The operation was canceled.");
    }
}

TEST(CancellationTest, ALinkedSourceIsCancelledByEitherParent)
{
    for (int cancelled = 0; cancelled < 2; ++cancelled)
    {
        SCOPED_TRACE(cancelled);
        CancellationTokenSource parents[2];
        CancellationTokenSource linked =
            CancellationTokenSource::CreateLinkedTokenSource(parents[0].Token(), parents[1].Token());
        int calls = 0;
        (void)linked.Token().Register([&] { ++calls; });

        parents[cancelled].Cancel();

        EXPECT_TRUE(linked.IsCancellationRequested());
        EXPECT_FALSE(parents[1 - cancelled].IsCancellationRequested());
        EXPECT_EQ(calls, 1);
        // The linked source is already cancelled when the other parent follows, so its callback
        // must not run a second time.
        parents[1 - cancelled].Cancel();
        EXPECT_EQ(calls, 1);
    }
}

TEST(CancellationTest, ALinkedSourceStartsCancelledWhenAParentIs)
{
    CancellationTokenSource parent;
    parent.Cancel();
    // The parent's cancellation is over before the link is made, so its state has to be looked at
    // on creation. The empty token in first place must not hide it.
    CancellationTokenSource linked =
        CancellationTokenSource::CreateLinkedTokenSource(CancellationToken::None(), parent.Token());
    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST(CancellationTest, CancellingLinkedSourcesDoesNotCancelTheParentAndDisposeUnlinks)
{
    CancellationTokenSource parent;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    linked.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested());

    // Disposed before the parent is cancelled, so the cancellation no longer reaches it. Its own
    // Cancel() then throws instead of being ignored.
    CancellationTokenSource disposed = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    disposed.Dispose();
    parent.Cancel();
    EXPECT_FALSE(disposed.IsCancellationRequested());
    EXPECT_THROW(disposed.Cancel(), ObjectDisposedException);
}
