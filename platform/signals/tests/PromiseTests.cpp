/*
 * Checks how a promise settles: the first Dispatch or ReportFail fixes the outcome, and listeners
 * registered before or after it are then run or passed over to match. The fixture gives each test
 * a fresh Promise<int> and an empty log. Listeners made by Record append to that log, so one
 * vector comparison checks both which listeners ran and in what order. The arity test builds its
 * own promises, one with two values and one with none.
 */
#include "platform/signals/Promise.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
class PromiseTest : public testing::Test
{
protected:
    // The delegate keeps the bare pointer and makes a string from it only when it runs, so entry
    // must live as long as the listener; string literals do.
    Delegate<void()> Record(const char* entry)
    {
        return Delegate<void()>([this, entry] { log.push_back(entry); });
    }

    std::vector<std::string> log;
    Ptr<Promise<int>> promise = MakeObject<Promise<int>>();
};

// Rethrows to reach the message, because an exception_ptr cannot be read directly. The pointer
// must not be null, and an exception not derived from std::exception would pass through the catch.
std::string MessageOf(const std::exception_ptr& exception)
{
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
}
} // namespace

TEST_F(PromiseTest, ResolvesOnceThenFinallyThenForgetsItsListeners)
{
    Delegate<void(int)> then([this](int value) { log.push_back("then:" + std::to_string(value)); });
    promise->Then(then).Finally(Record("finally"));
    promise->Then(then);
    EXPECT_EQ(promise->ListenerCount(), 1) << "the same listener is stored once";
    EXPECT_EQ(promise->State(), PromiseState::Pending);

    promise->Dispatch(5);
    // Ignored, since the promise is settled: 6 reaches neither the log nor GetValues, which still
    // holds 5.
    promise->Dispatch(6);

    EXPECT_EQ(log, (std::vector<std::string>{"then:5", "finally"}));
    EXPECT_EQ(promise->State(), PromiseState::Fulfilled);
    EXPECT_EQ(std::get<0>(promise->GetValues()), 5);
    EXPECT_EQ(promise->ListenerCount(), 0);
}

TEST_F(PromiseTest, LateListenersAreAnsweredAtOnce)
{
    promise->Dispatch(5);
    int seen = 0;
    promise->Then(Delegate<void(int)>([&](int value) { seen = value; }));
    promise->Finally(Record("finally"));
    promise->Fail(Delegate<void(std::exception_ptr)>([this](std::exception_ptr) { log.push_back("fail"); }));

    EXPECT_EQ(seen, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"finally"})) << "a fulfilled promise keeps the fail listener for later";
}

TEST_F(PromiseTest, FailureCallsFailThenFinallyAndIgnoresThen)
{
    auto failWith = [this](const char* tag) {
        return Delegate<void(std::exception_ptr)>(
            [this, tag](std::exception_ptr error) { log.push_back(std::string(tag) + ":" + MessageOf(error)); });
    };
    bool thenCalled = false;
    promise->Then(Delegate<void(int)>([&](int) { thenCalled = true; }));
    promise->Fail(failWith("fail")).Finally(Record("finally"));

    promise->ReportFail(std::make_exception_ptr(std::runtime_error("broken")));
    promise->Dispatch(1);
    promise->Then(Delegate<void(int)>([&](int) { thenCalled = true; }));
    // The stored exception is handed to a listener that arrives after the failure, so the message
    // is still "broken".
    promise->Fail(failWith("late fail"));
    promise->Finally(Record("late finally"));

    EXPECT_FALSE(thenCalled);
    EXPECT_TRUE(promise->Failed());
    EXPECT_EQ(log, (std::vector<std::string>{"fail:broken", "finally", "late fail:broken", "late finally"}));
}

TEST_F(PromiseTest, ListenerExceptionLeavesThePromiseFulfilledWithoutFinally)
{
    promise->Then(Delegate<void(int)>([](int) { throw std::runtime_error("listener failed"); }));
    promise->Finally(Record("finally"));
    // The exception leaves through Dispatch before the finally listener is reached, but the state
    // has already become Fulfilled.
    EXPECT_THROW(promise->Dispatch(3), std::runtime_error);
    EXPECT_TRUE(promise->Fulfilled());
    EXPECT_TRUE(log.empty());
}

TEST_F(PromiseTest, ProgressAndRemovalThroughTheInterfaces)
{
    std::vector<float> progress;
    IPromise<int>& typed = *promise;
    IBasePromise& base = typed;
    Delegate<void(int)> then([this](int) { log.push_back("then"); });
    base.Progress(Delegate<void(float)>([&](float value) { progress.push_back(value); }));
    typed.Then(then);
    typed.RemoveListener(then);

    base.ReportProgress(0.5f);
    // Progress is passed on as given, not clamped to 1.
    base.ReportProgress(2.0f);
    typed.Dispatch(1);
    base.ReportProgress(0.25f);

    EXPECT_EQ(progress, (std::vector<float>{0.5f, 2.0f})) << "settling removes the progress listeners too";
    EXPECT_TRUE(log.empty());
}

TEST(PromiseArityTest, CarriesSeveralValuesAndNone)
{
    auto pair = MakeObject<Promise<int, std::string>>();
    std::string seen;
    pair->Then(Delegate<void(int, std::string)>([&](int n, std::string text) { seen = std::to_string(n) + text; }));
    pair->Dispatch(3, "x");
    EXPECT_EQ(seen, "3x");

    auto none = MakeObject<Promise<>>();
    int calls = 0;
    none->Then(Delegate<void()>([&] { ++calls; }));
    none->Dispatch();
    none->Dispatch();
    // The first Dispatch made calls 1 and the second was ignored; this late listener runs at once
    // and makes it 2.
    none->Then(Delegate<void()>([&] { ++calls; }));
    EXPECT_EQ(calls, 2);
}
