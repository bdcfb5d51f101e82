/*
 * Tests a delegate wrapper that remembers a method and its target without owning the target. The
 * tests bind Listener methods to the fixture's objects, end a target's life by releasing its last
 * Ptr or by MarkDestroyed, and read what happened from the return values and the shared journal.
 * The later tests cover comparison with other callables, and Wrap, which turns the weak delegate
 * back into an ordinary callable with a fallback for a dead target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/weak/WeakDelegate.h"
#include "core/weak/tests/Listeners.h"
#include "platform/diagnostics/Exceptions.h"

using Vesk::Core::Delegates::AWeakDelegate;
using Vesk::Core::Delegates::WeakDelegate;
using WeakTests::Listener;
using Callback = Engine::Delegate<void()>;
using ValueCallback = Engine::Delegate<void(int)>;
using ::testing::ElementsAre;

namespace
{

class WeakDelegateTest : public ::testing::Test
{
protected:
    // Declared before the listeners, which keep a raw pointer to it, so that it is destroyed after
    // them.
    std::vector<std::string> journal;
    Engine::Ptr<Listener> a = Engine::MakeObject<Listener>("A", journal);
    Engine::Ptr<Listener> b = Engine::MakeObject<Listener>("B", journal);
};

TEST_F(WeakDelegateTest, CallsTheMethodWhileTheTargetLivesWithoutKeepingItAlive)
{
    WeakDelegate<ValueCallback> weak(ValueCallback::Bind(a, &Listener::OnValue));
    EXPECT_TRUE(weak.IsAlive());
    // Invoke only hands back the callable, so the second pair of parentheses makes the call;
    // InvokeIfAlive calls by itself and answers whether it did.
    weak.Invoke()(3);
    EXPECT_TRUE(weak.InvokeIfAlive(4));

    Engine::Weak<Listener> watch = a;
    a.reset();
    EXPECT_TRUE(watch.expired()) << "the weak delegate must not own its target";
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_FALSE(weak.InvokeIfAlive(5));
    EXPECT_THAT(journal, ElementsAre("A 3", "A 4"));
}

TEST_F(WeakDelegateTest, ADestroyedTargetIsDead)
{
    WeakDelegate<Callback> weak(Callback::Bind(a, &Listener::OnEvent));
    // `a` still holds the object here: the mark alone is enough to make the target dead.
    a->MarkDestroyed();
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_FALSE(weak.InvokeIfAlive());
    EXPECT_TRUE(journal.empty());
}

TEST_F(WeakDelegateTest, InvokeOfADeadDelegateFailsForWeakTarget)
{
    WeakDelegate<Callback> weak(Callback::Bind(a, &Listener::OnEvent));
    a.reset();
    try
    {
        weak.Invoke();
        FAIL() << "expected ObjectDisposedException";
    }
    catch (const Engine::ObjectDisposedException& error)
    {
        EXPECT_THAT(error.Message(), ::testing::HasSubstr("'Weak Target'"));
    }
}

TEST_F(WeakDelegateTest, RefusesLambdasWithTheClosureMessage)
{
    int captured = 0;
    try
    {
        WeakDelegate<Callback> weak(Callback([&captured] { ++captured; }));
        FAIL() << "expected InvalidOperationException";
    }
    catch (const Engine::InvalidOperationException& error)
    {
        EXPECT_EQ(error.Message(), "Delegate must not have its own closure, and must be a class-method");
    }
}

TEST_F(WeakDelegateTest, TargetlessDelegatesAreDeadFromTheStart)
{
    WeakTests::StaticCalls() = 0;
    // Lives on the stack with no Ptr owning it, so a weak reference has nothing to watch and the
    // delegate counts as dead although the object exists.
    Listener unowned("U", journal);
    struct Case
    {
        const char* name;
        Callback action;
    };
    const Case cases[] = {
        {"free function", Callback(&WeakTests::StaticListener)},
        {"empty", Callback()},
        {"plain pointer without an owner", Callback::Bind(&unowned, &Listener::OnEvent)},
    };
    for (const Case& c : cases)
    {
        WeakDelegate<Callback> weak(c.action);
        EXPECT_FALSE(weak.IsAlive()) << c.name;
        EXPECT_FALSE(weak.InvokeIfAlive()) << c.name;
        // Even the delegate it was built from does not match, because a dead delegate equals
        // nothing.
        EXPECT_FALSE(weak.IsSameAs(c.action)) << c.name;
    }
    EXPECT_EQ(WeakTests::StaticCalls(), 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(WeakDelegateTest, IsSameAsMeansTheSameMethodOnTheVeryTarget)
{
    // Bound weakly, so the strongly bound row shows that the kind of binding plays no part in the
    // comparison.
    WeakDelegate<Callback> weak(Callback::BindWeak(a, &Listener::OnEvent));
    struct Case
    {
        const char* name;
        Callback other;
        bool same;
    };
    const Case cases[] = {
        {"same method, strongly bound", Callback::Bind(a, &Listener::OnEvent), true},
        {"same method, weakly bound", Callback::BindWeak(a, &Listener::OnEvent), true},
        {"same method, plain pointer", Callback::Bind(a.get(), &Listener::OnEvent), true},
        {"same method, other object", Callback::Bind(b, &Listener::OnEvent), false},
        {"other method, same object", Callback::Bind(a, &Listener::OnOtherEvent), false},
        {"a lambda", Callback([] {}), false},
        {"a free function", Callback(&WeakTests::StaticListener), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weak.IsSameAs(c.other), c.same) << c.name;

    // Another callable type is never the same.
    EXPECT_FALSE(weak.IsSameAs(ValueCallback::Bind(a, &Listener::OnValue)));
    EXPECT_FALSE(weak.IsSameAs(42));

    // Dead is never the same as anything, even its own method on its own (destroyed) target.
    const Callback again = Callback::Bind(a, &Listener::OnEvent);
    // `again` was bound before the mark, so the method and object are still identical and the
    // refusal comes from the dead target alone.
    a->MarkDestroyed();
    EXPECT_FALSE(weak.IsSameAs(again));
}

TEST_F(WeakDelegateTest, WrapCallsWhileAliveAndFallsBackOnceDisposed)
{
    using Doubler = Engine::Delegate<int(int)>;
    int disposedCalls = 0;
    // The fallback may be a capturing lambda, although the wrapped method itself may not.
    Doubler wrapped = WeakDelegate<Doubler>::Wrap(
        Doubler::Bind(a, &Listener::Twice), AWeakDelegate::DisposedCallback([&disposedCalls] { ++disposedCalls; }));
    EXPECT_EQ(wrapped(21), 42);
    EXPECT_EQ(disposedCalls, 0);

    Engine::Weak<Listener> watch = a;
    a.reset();
    EXPECT_TRUE(watch.expired()) << "the wrapped callable must not own the target";
    EXPECT_EQ(wrapped(21), 0) << "the default of the result type";
    EXPECT_EQ(disposedCalls, 1);

    // A free function has no target: disposed from the start. Without ifDisposed only the default comes back.
    Doubler fromFunction = AWeakDelegate::Wrap<Doubler>(Doubler(+[](int value) { return value; }), {});
    // The function would return 7 if it were called; 0 shows that it was not.
    EXPECT_EQ(fromFunction(7), 0);
}

TEST_F(WeakDelegateTest, WrapRefusesLambdasAndEmptyMethods)
{
    // An empty method is told apart from a lambda by the type of the exception.
    EXPECT_THROW(AWeakDelegate::Wrap<Callback>(Callback([] {}), {}), Engine::InvalidOperationException);
    EXPECT_THROW(AWeakDelegate::Wrap<Callback>(Callback(), {}), Engine::ArgumentNullException);
}

} // namespace
