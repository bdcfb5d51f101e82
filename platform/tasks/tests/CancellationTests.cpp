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
    source.Cancel();

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationTest, RegisteringOnACancelledTokenRunsTheCallbackAtOnce)
{
    CancellationTokenSource source;
    source.Cancel();
    int calls = 0;
    (void)source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(CancellationTest, ADisposedRegistrationDoesNotRun)
{
    CancellationTokenSource source;
    int calls = 0;
    CancellationTokenRegistration disposedEarly = source.Token().Register([&] { calls += 100; });
    disposedEarly.Dispose();
    // A callback may dispose one that has not run yet during the same cancellation.
    std::optional<CancellationTokenRegistration> later;
    (void)source.Token().Register([&] { later->Dispose(); });
    later = source.Token().Register([&] { calls += 10; });
    (void)source.Token().Register([&] { calls += 1; });

    source.Cancel();

    EXPECT_EQ(calls, 1);
    disposedEarly.Dispose(); // twice is harmless
}

TEST(CancellationTest, AllCallbacksRunAndTheFirstErrorIsRethrown)
{
    CancellationTokenSource source;
    int calls = 0;
    (void)source.Token().Register([] { throw InvalidOperationException("first"); });
    (void)source.Token().Register([] { throw FormatException("second"); });
    (void)source.Token().Register([&] { ++calls; });

    EXPECT_THROW(source.Cancel(), InvalidOperationException);
    EXPECT_EQ(calls, 1);
}

TEST(CancellationTest, NoneIsNeverCancelled)
{
    CancellationToken none = CancellationToken::None();
    bool called = false;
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
        parents[1 - cancelled].Cancel();
        EXPECT_EQ(calls, 1);
    }
}

TEST(CancellationTest, ALinkedSourceStartsCancelledWhenAParentIs)
{
    CancellationTokenSource parent;
    parent.Cancel();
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

    CancellationTokenSource disposed = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    disposed.Dispose();
    parent.Cancel();
    EXPECT_FALSE(disposed.IsCancellationRequested());
    EXPECT_THROW(disposed.Cancel(), ObjectDisposedException);
}
