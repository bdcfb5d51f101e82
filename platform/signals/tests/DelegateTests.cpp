/*
 * Pins down what a delegate is equal to, what it calls and how long it holds its target. Delegates
 * are made from methods, free functions and lambdas, with strong, weak or raw targets, and are
 * compared, hashed and called. The receivers append each value to a `Seen` list, so a test reads
 * there which method ran, on which object and in what order. Later cases cover virtual calls
 * through a base at an offset, converted signatures and copies that outlive their source.
 */
#include "platform/signals/Delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace
{
class IReceiver
{
public:
    virtual ~IReceiver() = default;
    virtual void OnValue(int value) = 0;
};

// OnOther stores the value negated, so one list shows which of the two methods was called:
// OnValue(1) gives 1, OnOther(2) gives -2.
class Receiver : public Object, public IReceiver
{
public:
    void OnValue(int value) override { Seen.push_back(value); }
    void OnOther(int value) { Seen.push_back(-value); }
    int Twice(int value) const { return value * 2; }
    std::vector<int> Seen;
};

// Not an Object and not owned by a Ptr, so it is bound through a raw pointer and must outlive its
// delegates.
struct PlainTarget
{
    void OnValue(int value) { Seen.push_back(value); }
    std::vector<int> Seen;
};

// Shared by the whole test program, so a test that counts calls sets it to zero first.
int g_freeCalls = 0;
void FreeA(int) { ++g_freeCalls; }
void FreeB(int) {}

using IntDelegate = Delegate<void(int)>;
} // namespace

TEST(DelegateTest, IdentityFollowsFunctionAndTarget)
{
    auto first = MakeObject<Receiver>();
    auto second = MakeObject<Receiver>();
    Ptr<IReceiver> firstAsInterface = first;
    auto lambda = [](int) {};
    // Identity is given when the lambda is wrapped: copies of this delegate equal it, but wrapping
    // the same lambda a second time makes a different one.
    IntDelegate lambdaDelegate = lambda;

    struct Case
    {
        const char* name;
        IntDelegate a;
        IntDelegate b;
        bool equal;
    };
    const Case cases[] = {
        {"same method, same target", IntDelegate::Bind(first, &Receiver::OnValue),
         IntDelegate::Bind(first, &Receiver::OnValue), true},
        {"same method, other target", IntDelegate::Bind(first, &Receiver::OnValue),
         IntDelegate::Bind(second, &Receiver::OnValue), false},
        {"other method, same target", IntDelegate::Bind(first, &Receiver::OnValue),
         IntDelegate::Bind(first, &Receiver::OnOther), false},
        {"strong and weak binding", IntDelegate::Bind(first, &Receiver::OnValue),
         IntDelegate::BindWeak(Weak<Receiver>(first), &Receiver::OnValue), true},
        {"strong and raw binding", IntDelegate::Bind(first, &Receiver::OnValue),
         IntDelegate::Bind(first.get(), &Receiver::OnValue), true},
        {"through the interface", IntDelegate::Bind(firstAsInterface, &IReceiver::OnValue),
         IntDelegate::Bind(first, &IReceiver::OnValue), true},
        {"same free function", IntDelegate(&FreeA), IntDelegate(FreeA), true},
        {"other free function", IntDelegate(&FreeA), IntDelegate(&FreeB), false},
        {"copies of one lambda delegate", lambdaDelegate, IntDelegate(lambdaDelegate), true},
        {"lambda wrapped twice", IntDelegate(lambda), IntDelegate(lambda), false},
        {"function and lambda", IntDelegate(&FreeA), IntDelegate([](int value) { FreeA(value); }), false},
        {"two empty delegates", IntDelegate(), IntDelegate(nullptr), true},
        {"empty and bound", IntDelegate(), IntDelegate::Bind(first, &Receiver::OnValue), false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        // Asked both ways round, because strong, weak and raw bindings mix in the table and
        // equality must be symmetric.
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
    }
}

// CallsSameAs stands in for equality where a skipped call must be the very call: it may say false for an equal
// delegate, never true for one that runs something else.
TEST(DelegateTest, CallsSameAsHoldsOnlyForTheSameFunctionOnTheSameObject)
{
    auto first = MakeObject<Receiver>();
    auto second = MakeObject<Receiver>();
    const IntDelegate direct = IntDelegate::Bind(first, &Receiver::OnOther);
    auto lambda = [](int) {};
    const IntDelegate lambdaDelegate = lambda;
    // Both right-hand sides of the table must be delegates that call directly, so this is settled
    // before any row is judged.
    ASSERT_TRUE(direct.CallsDirectly());
    ASSERT_TRUE(lambdaDelegate.CallsDirectly());

    struct Case
    {
        const char* name;
        IntDelegate a;
        // A reference, so each row is held against the very delegate declared above, while `a` is
        // a separate copy or a new binding.
        const IntDelegate& direct;
        bool same;
    };
    const Case cases[] = {
        {"a copy", direct, direct, true},
        {"bound again, raw", IntDelegate::Bind(first.get(), &Receiver::OnOther), direct, true},
        {"bound again, weak", IntDelegate::BindWeak(Weak<Receiver>(first), &Receiver::OnOther), direct, true},
        {"other target", IntDelegate::Bind(second, &Receiver::OnOther), direct, false},
        {"other method", IntDelegate::Bind(first, &Receiver::OnValue), direct, false},
        {"a free function", IntDelegate(&FreeA), direct, false},
        {"empty", IntDelegate(), direct, false},
        {"a copy of a lambda delegate", IntDelegate(lambdaDelegate), lambdaDelegate, true},
        {"the lambda wrapped again", IntDelegate(lambda), lambdaDelegate, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a.CallsSameAs(c.direct), c.same) << c.name;
}

TEST(DelegateTest, CallsWhatItWasMadeFrom)
{
    auto receiver = MakeObject<Receiver>();
    PlainTarget plain;
    int lambdaSum = 0;
    g_freeCalls = 0;

    IntDelegate::Bind(receiver, &Receiver::OnValue)(1);
    IntDelegate::Bind(receiver, &Receiver::OnOther)(2);
    IntDelegate::Bind(&plain, &PlainTarget::OnValue)(3);
    IntDelegate{[&](int value) { lambdaSum += value; }}(4);
    IntDelegate{&FreeA}(5);

    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(receiver->Seen, (std::vector<int>{1, -2}));
    EXPECT_EQ(plain.Seen, (std::vector<int>{3}));
    EXPECT_EQ(lambdaSum, 4);
    EXPECT_EQ(g_freeCalls, 1);
    EXPECT_EQ((Delegate<int(int)>::Bind(receiver, &Receiver::Twice)(21)), 42);
    // Calling an empty delegate throws, unlike calling a weak one whose target has died.
    EXPECT_THROW(IntDelegate()(1), NullReferenceException);
}

TEST(DelegateTest, WeakTargetIsSkippedOnceDeadOrDestroyed)
{
    auto receiver = MakeObject<Receiver>();
    IntDelegate weak = IntDelegate::BindWeak(receiver, &Receiver::OnValue);
    // The strong delegate is a temporary that ends with this statement, so `receiver` remains the
    // only owner.
    IntDelegate weakened = IntDelegate::Bind(receiver, &Receiver::OnValue).ToWeak();
    EXPECT_TRUE(weak.IsTargetAlive());
    EXPECT_EQ(weak, weakened);
    weak(1);
    EXPECT_EQ(receiver->Seen, (std::vector<int>{1}));
    EXPECT_EQ(weak.TargetObject(), receiver);

    // The object is still held by `receiver` here: being marked destroyed is enough to make a weak
    // call a no-op, before the memory goes.
    receiver->MarkDestroyed();
    EXPECT_FALSE(weak.IsTargetAlive());
    weak(2);
    EXPECT_EQ(receiver->Seen, (std::vector<int>{1}));

    Weak<Receiver> watch = receiver;
    receiver.reset();
    EXPECT_TRUE(watch.expired()) << "weak delegates must not keep their target alive";
    EXPECT_FALSE(weakened.IsTargetAlive());
    // A dead weak delegate is skipped silently; it does not turn into an empty one, which would
    // throw.
    EXPECT_NO_THROW(weakened(3));
    EXPECT_EQ(weakened.TargetObject(), nullptr);
    // Binding weakly to a target that was never there does give a delegate equal to the empty one.
    EXPECT_EQ((Delegate<int(int)>::BindWeak(Weak<Receiver>(), &Receiver::Twice)), (Delegate<int(int)>()));
}

TEST(DelegateTest, DescribesItsKindAndTarget)
{
    auto receiver = MakeObject<Receiver>();
    PlainTarget plain;
    IntDelegate method = IntDelegate::Bind(receiver, &Receiver::OnValue);
    EXPECT_EQ(method.Kind(), DelegateKind::Method);
    EXPECT_EQ(method.TargetMode(), DelegateTarget::Strong);
    EXPECT_EQ(method.TargetAddress(), static_cast<const void*>(receiver.get()));
    EXPECT_EQ(IntDelegate(&FreeA).Kind(), DelegateKind::Function);
    EXPECT_EQ(IntDelegate([](int) {}).Kind(), DelegateKind::Functor);
    EXPECT_EQ(IntDelegate().Kind(), DelegateKind::None);
    EXPECT_FALSE(IntDelegate().IsTargetAlive());

    // A raw target that no Ptr owns cannot be watched: its weak form is dead from the start.
    IntDelegate rawWeak = IntDelegate::Bind(&plain, &PlainTarget::OnValue).ToWeak();
    EXPECT_EQ(rawWeak.TargetMode(), DelegateTarget::Weak);
    EXPECT_FALSE(rawWeak.IsTargetAlive());
    // The call is skipped although `plain` is alive, so its list stays empty.
    rawWeak(1);
    EXPECT_TRUE(plain.Seen.empty());
}

namespace
{
// A second base ahead of the receiving one, so the receiver sits at an offset inside the object.
struct Padding
{
    virtual ~Padding() = default;
    long Filler[3] = {};
};

class Announcer
{
public:
    // Bound while Announcer is constructed: a call made later reaches the override.
    Announcer() : Bound(IntDelegate::Bind(this, &Announcer::Announce)) {}
    virtual ~Announcer() = default;
    virtual void Announce(int value) { Seen.push_back(value); }
    // Holds the raw `this`, so it may be called only while this object lives. The constructor just
    // stores the binding; it makes no call, as `Seen` is not constructed yet at that point.
    IntDelegate Bound;
    std::vector<int> Seen;
};

class LoudAnnouncer : public Padding, public Announcer
{
public:
    // The factor of ten tells the override from the base: a call with 1 stores 10 here, and 1 if
    // it wrongly ended in Announcer.
    void Announce(int value) override { Seen.push_back(value * 10); }
};

struct Converting
{
    // Neither signature is the delegate's: the result is dropped, the argument converted.
    bool Take(long value)
    {
        Seen.push_back(static_cast<int>(value));
        return true;
    }
    std::vector<int> Seen;
};
} // namespace

TEST(DelegateTest, CallsReachTheRightOverrideAndObject)
{
    LoudAnnouncer announcer;
    // Points at the Announcer part, which lies behind Padding, so its address differs from that of
    // the whole object.
    Announcer& asBase = announcer;
    announcer.Bound(1);
    IntDelegate::Bind(&asBase, &Announcer::Announce)(2);
    IntDelegate::Bind(&announcer, &LoudAnnouncer::Announce)(3);
    // The base's member as one of the derived class: the pointer itself moves `this` to the base.
    const auto throughDerived = static_cast<void (LoudAnnouncer::*)(int)>(&Announcer::Announce);
    IntDelegate::Bind(&announcer, throughDerived)(4);
    // The four bindings start from the constructor's `this`, the base pointer, the derived pointer
    // and a cast member pointer, yet each must reach the same override and the same list.
    EXPECT_EQ(announcer.Seen, (std::vector<int>{10, 20, 30, 40}));

    Converting converting;
    IntDelegate converted = IntDelegate::Bind(&converting, &Converting::Take);
    IntDelegate copy;
    {
        // Destroyed before `copy` is called, so `copy` must have taken over everything it needs
        // and not point back into the temporary.
        IntDelegate temporary = converted;
        copy = std::move(temporary);
    }
    converted(5);
    copy(6);
    EXPECT_EQ(converting.Seen, (std::vector<int>{5, 6})) << "copies call through their own state";
    EXPECT_EQ(copy, converted);
}

TEST(DelegateTest, EqualDelegatesHashAlike)
{
    auto receiver = MakeObject<Receiver>();
    // Already a delegate, so wrapping it again below makes a copy with the same identity, not a
    // second wrapping of the lambda.
    auto lambda = IntDelegate([](int) {});
    const IntDelegate equalPairs[][2] = {
        {IntDelegate::Bind(receiver, &Receiver::OnValue), IntDelegate::Bind(receiver.get(), &Receiver::OnValue)},
        {IntDelegate::Bind(receiver, &Receiver::OnValue),
         IntDelegate::BindWeak(Weak<Receiver>(receiver), &Receiver::OnValue)},
        {IntDelegate(&FreeA), IntDelegate(FreeA)},
        {lambda, IntDelegate(lambda)},
        {IntDelegate(), IntDelegate(nullptr)},
    };
    for (const auto& pair : equalPairs)
    {
        // An assertion, since comparing the hashes says something only once the pair is known to
        // be equal.
        ASSERT_EQ(pair[0], pair[1]);
        EXPECT_EQ(pair[0].IdentityHash(), pair[1].IdentityHash());
    }
    // A hash need not separate unequal values in general; these lines ask that it does for two
    // functions and for two separately wrapped lambdas.
    EXPECT_NE(IntDelegate(&FreeA).IdentityHash(), IntDelegate(&FreeB).IdentityHash());
    EXPECT_NE(lambda.IdentityHash(), IntDelegate([](int) {}).IdentityHash());
}
