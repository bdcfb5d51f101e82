/*
 * Checks how stored and getter/setter observables treat writes, arithmetic, disposal and their
 * handler lists. Each test subscribes a recording handler, writes through SetValue or an operator,
 * then compares the recorded pairs with the expected ones, new value first. Stored observables
 * drop a write that equals the current value, while property observables report each SetValue that
 * succeeds. The recording handlers hold plain pointers to their logs, so a log is declared before
 * the observable that calls it and is destroyed after it.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/observables/basetypes/ObservableArithmetic.h"
#include "platform/diagnostics/Exceptions.h"

namespace ObservableTestSupport
{

using namespace Vesk::DataStructures::Observables;
using namespace Vesk::DataStructures::Observables::BaseTypes;

/// Records each change notification as "value<-previous".
template <class T> struct ChangeLog
{
    // Pairs are (new value, previous value) in the order of the calls, so the size also tells how
    // many notifications ran.
    std::vector<std::pair<T, T>> calls;
    ValueChanged<T> Handler()
    {
        // The lambda captures the address of this log, so the log must stay in place and outlive
        // every observable that still holds the handler.
        return ValueChanged<T>([this](const T& value, const T& previous) { calls.emplace_back(value, previous); });
    }
};

// Writing 5 over 5 is dropped by the equality check, and only 6 over 5 reaches the handler, so the
// log ends with the single pair (6, 5).
TEST(StoredObservable, WritingTheStoredValueAgainCallsNobody)
{
    ChangeLog<int32_t> log;
    OInt observable(5, log.Handler());
    observable.SetValue(5);
    EXPECT_TRUE(log.calls.empty());
    observable.SetValue(6);
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0], std::make_pair(6, 5));
}

// Plain == says NaN differs from NaN, so without the extra NaN rule in ValuesEqual the first write
// would notify. The zeros need no such rule, because 0.0f == -0.0f already holds.
TEST(StoredObservable, NotANumberEqualsNotANumberAndZeroEqualsNegativeZero)
{
    ChangeLog<float> log;
    OFloat nan(std::numeric_limits<float>::quiet_NaN(), log.Handler());
    nan.SetValue(std::numeric_limits<float>::quiet_NaN());
    OFloat zero(0.0f, log.Handler());
    zero.SetValue(-0.0f);
    EXPECT_TRUE(log.calls.empty());

    ChangeLog<double> doubles;
    // With only one side NaN the values differ, so moving from NaN to 1.0 has to notify once.
    ODouble value(std::nan(""), doubles.Handler());
    value.SetValue(1.0);
    ASSERT_EQ(doubles.calls.size(), 1u);
    EXPECT_EQ(doubles.calls[0].first, 1.0);
    // The previous value is tested with isnan because comparing it with == would fail even for the
    // right result.
    EXPECT_TRUE(std::isnan(doubles.calls[0].second));
}

TEST(StoredObservable, CreationNotifiesNobodyAndTheFirstChangeCarriesTheOldValue)
{
    ChangeLog<bool> log;
    OBool observable(true, log.Handler());
    EXPECT_TRUE(log.calls.empty());
    observable.SetValue(false);
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0], std::make_pair(false, true));
    EXPECT_FALSE(static_cast<bool>(observable));
}

TEST(StoredObservable, AbsentValuesAreEqualAndTextComparesByValue)
{
    ChangeLog<std::shared_ptr<int>> pointers;
    // Built from a handler alone, the observable starts with a null pointer, so writing nullptr
    // changes nothing.
    Observable<std::shared_ptr<int>> absent(pointers.Handler());
    absent.SetValue(nullptr);
    EXPECT_TRUE(pointers.calls.empty());

    ChangeLog<std::string> texts;
    Observable<std::string> text(std::string("a"), texts.Handler());
    // The written string is a separate object with the same text, so a comparison by identity
    // would wrongly count it as a change.
    text.SetValue(std::string("a"));
    text.SetValue(std::string("b"));
    ASSERT_EQ(texts.calls.size(), 1u);
    EXPECT_EQ(texts.calls[0], std::make_pair(std::string("b"), std::string("a")));
}

TEST(StoredObservable, ForceNotifyCallsWithTheCurrentValueTwice)
{
    ChangeLog<int32_t> log;
    OInt observable(3, log.Handler());
    // No write takes place, so there is no older value to report and 3 is passed as both the new
    // and the previous value.
    observable.ForceNotify();
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0], std::make_pair(3, 3));
}

TEST(PropertyObservable, EveryWriteNotifiesAlsoOfTheSameValue)
{
    int32_t backing = 5;
    ChangeLog<int32_t> log;
    // Both accessors work on the local variable by reference, so the observable keeps no value of
    // its own and backing shows what the setter did.
    OPInt observable(Getter<int32_t>([&] { return backing; }), Setter<int32_t>([&](const int32_t& v) { backing = v; }));
    observable.AddOnChange(log.Handler());
    observable.SetValue(5);
    observable.SetValue(7);
    ASSERT_EQ(log.calls.size(), 2u);
    EXPECT_EQ(log.calls[0], std::make_pair(5, 5));
    // The previous value has to be read through the getter before the setter runs; read
    // afterwards, this pair would be (7, 7).
    EXPECT_EQ(log.calls[1], std::make_pair(7, 5));
    EXPECT_EQ(backing, 7);
}

TEST(PropertyObservable, MissingAccessorsFailAsNullReferencesAndTheTryFormsReportFalse)
{
    int32_t backing = 4;
    ChangeLog<int32_t> log;
    OPInt noGetter(nullptr, Setter<int32_t>([&](const int32_t& v) { backing = v; }));
    noGetter.AddOnChange(log.Handler());
    EXPECT_THROW(noGetter.Value(), Engine::NullReferenceException);
    // SetValue needs the getter for the previous value and fails before it reaches the setter,
    // which is why backing is still 4 below.
    EXPECT_THROW(noGetter.SetValue(1), Engine::NullReferenceException);
    EXPECT_EQ(backing, 4);

    OPInt noSetter(Getter<int32_t>([&] { return backing; }), nullptr);
    noSetter.AddOnChange(log.Handler());
    EXPECT_THROW(noSetter.SetValue(1), Engine::NullReferenceException);
    EXPECT_TRUE(log.calls.empty());

    // Starting from -1 shows that a failed TryGetValue overwrites its output with the default 0
    // instead of leaving it alone.
    int32_t read = -1;
    EXPECT_FALSE(noGetter.TryGetValue(read));
    EXPECT_EQ(read, 0);
    EXPECT_FALSE(noSetter.TrySetValue(9));
    EXPECT_TRUE(noSetter.TryGetValue(read));
    EXPECT_EQ(read, 4);
    // TrySetValue reports no previous value, so a missing getter does not stop it as it stops
    // SetValue.
    EXPECT_TRUE(noGetter.TrySetValue(9));
    EXPECT_EQ(backing, 9);
    EXPECT_TRUE(log.calls.empty()); // the try forms never notify

    // Mapping replaces the accessors without a notification. backing is 9 by now, so the new
    // getter answers 9 * 10 = 90.
    noGetter.MapAccessors(Getter<int32_t>([&] { return backing * 10; }), nullptr);
    EXPECT_EQ(noGetter.Value(), 90);
    EXPECT_TRUE(log.calls.empty());
}

TEST(ObservableArithmetic, IntegerOperatorsWrapTruncateAndNeverTrap)
{
    struct Case
    {
        int32_t start;
        char op;
        int32_t operand;
        int32_t expected;
    };
    const int32_t min = std::numeric_limits<int32_t>::min();
    const int32_t max = std::numeric_limits<int32_t>::max();
    // 7 / -2 is -3.5 and truncates toward zero to -3. max * 2 is 4294967294, which wraps to -2 in
    // 32 bits. min / -1 would be one above max, so it wraps back to min.
    const Case cases[] = {
        {7, '/', 2, 3},     {7, '/', -2, -3},  {7, '/', 0, 0},   {min, '/', -1, min}, {max, '+', 1, min},
        {min, '-', 1, max}, {max, '*', 2, -2}, {-7, '/', 2, -3}, {3, '*', -4, -12},   {10, '-', 15, -5},
    };
    for (const Case& c : cases)
    {
        OInt observable(c.start);
        switch (c.op)
        {
        case '+':
            observable + c.operand;
            break;
        case '-':
            observable - c.operand;
            break;
        case '*':
            // A statement of its own, this multiplies and stores the result in the observable,
            // since observable names a variable and not a type.
            observable* c.operand;
            break;
        // Division takes the default branch, so a case with any other operator character would be
        // run as a division.
        default:
            observable / c.operand;
            break;
        }
        EXPECT_EQ(observable.Value(), c.expected) << c.start << ' ' << c.op << ' ' << c.operand;
    }
}

TEST(ObservableArithmetic, OperatorsChangeTheOperandItselfAndNotifyOnce)
{
    ChangeLog<int64_t> log;
    OLong observable(int64_t{41}, log.Handler());
    // The int operand is converted to the 64-bit value type, and the result is a reference to the
    // same observable, not a new one.
    OLong& result = observable + 1;
    EXPECT_EQ(&result, &observable);
    EXPECT_EQ(observable.Value(), 42);
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0], std::make_pair(int64_t{42}, int64_t{41}));

    // The steps go 42, 43, 42, 50, each written back through SetValue.
    ++observable;
    --observable;
    observable += 8;
    EXPECT_EQ(observable.Value(), 50);

    OFloat half(1.0f);
    // The integer 0 is converted to 0.0f first, so IEEE division gives infinity; the rule that a
    // zero divisor gives 0 holds for integer observables only.
    half / 0;
    EXPECT_TRUE(std::isinf(half.Value()));

    double backing = 2.0;
    OPDouble property(Getter<double>([&] { return backing; }), Setter<double>([&](const double& v) { backing = v; }));
    // 2.0, 1.5 and 3.0 are exact in binary, so the product can be compared without a tolerance.
    property * 1.5;
    EXPECT_EQ(backing, 3.0);
}

TEST(ObservableDisposal, StoredObservableForgetsHandlersAndHoldsTheDefault)
{
    ChangeLog<int32_t> log;
    int disposals = 0;
    OInt observable(9, log.Handler());
    observable.AddOnDisposed(Disposed<int32_t>([&](IObservable<int32_t>& disposed) {
        // The handler receives the observable as its interface, so the address is converted to the
        // same base type before comparing.
        EXPECT_EQ(&disposed, static_cast<IObservable<int32_t>*>(&observable));
        ++disposals;
    }));
    observable.Dispose();
    EXPECT_EQ(disposals, 1);
    EXPECT_TRUE(observable.IsDisposed());
    EXPECT_EQ(observable.Value(), 0);
    // The value does change here, from the default 0 to 1, so the empty log proves that disposal
    // removed the change handler.
    observable.SetValue(1);
    EXPECT_TRUE(log.calls.empty());

    // Still usable: handlers added after disposal are called, and a second disposal tells only the new ones.
    observable.AddOnChange(log.Handler());
    observable.SetValue(2);
    EXPECT_EQ(log.calls.size(), 1u);
    observable.Dispose();
    // The count stays at 1 because the first disposal also dropped the disposal handler.
    EXPECT_EQ(disposals, 1);
}

TEST(ObservableDisposal, PropertyObservableDropsItsAccessorsButNotTheValue)
{
    int32_t backing = 12;
    int disposals = 0;
    OPInt observable(Getter<int32_t>([&] { return backing; }), Setter<int32_t>([&](const int32_t& v) { backing = v; }));
    observable.AddOnDisposed(Disposed<int32_t>([&](IObservable<int32_t>&) { ++disposals; }));
    observable.Dispose();
    EXPECT_EQ(disposals, 1);
    // Disposal must not write the default through the setter, since the value belongs to whoever
    // supplied the accessors.
    EXPECT_EQ(backing, 12);
    EXPECT_TRUE(observable.IsDisposed());
    // With the getter gone, reading fails just as it does for an observable created without one.
    EXPECT_THROW(observable.Value(), Engine::NullReferenceException);
}

/// Handler-list rules: order of adding, duplicates, removal of the latest equal entry, the list as it stood.
class HandlerListTest : public ::testing::Test
{
protected:
    // Copies of one result compare equal for removal, but each call builds a handler of its own,
    // so a second Named with the same name would not match the first.
    ValueChanged<int32_t> Named(const std::string& name)
    {
        return ValueChanged<int32_t>([this, name](const int32_t& value, const int32_t& previous) {
            calls.push_back(name + ":" + std::to_string(value) + "<-" + std::to_string(previous));
        });
    }

    // Declared before the observable so that it is destroyed after it, because the handlers write
    // here.
    std::vector<std::string> calls;
    OInt observable;
};

TEST_F(HandlerListTest, DuplicatesAreCalledTwiceAndRemovalTakesTheLatestEqualEntry)
{
    const ValueChanged<int32_t> a = Named("a");
    const ValueChanged<int32_t> b = Named("b");
    observable.AddOnChange(a);
    observable.AddOnChange(b);
    observable.AddOnChange(a);
    observable.SetValue(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1<-0", "b:1<-0", "a:1<-0"}));

    calls.clear();
    // The list a, b, a loses its last entry and leaves a, b. Taking the first one instead would
    // leave b, a and reverse the order expected below.
    observable.RemoveOnChange(a);
    // Removing a handler that matches no entry leaves the list as it is.
    observable.RemoveOnChange(Named("never added"));
    observable.SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2<-1", "b:2<-1"}));
}

TEST_F(HandlerListTest, ChangesMadeDuringANotificationCountFromTheNextOne)
{
    // Declared empty first so that the lambda can capture it by reference; by the time the handler
    // runs, the variable holds the handler to be removed.
    ValueChanged<int32_t> self;
    const ValueChanged<int32_t> late = Named("late");
    self = ValueChanged<int32_t>([&](const int32_t&, const int32_t&) {
        calls.push_back("self");
        observable.RemoveOnChange(self);
        observable.AddOnChange(late);
    });
    observable.AddOnChange(Named("first"));
    observable.AddOnChange(self);
    observable.AddOnChange(Named("last"));

    // The notification walks the list as it stood at the start: last is still called after self
    // leaves, and late has to wait for the next write.
    observable.SetValue(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1<-0", "self", "last:1<-0"}));
    calls.clear();
    observable.SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:2<-1", "last:2<-1", "late:2<-1"}));
}

TEST_F(HandlerListTest, ANestedWriteRunsAtOnceAndTheOuterNotificationKeepsItsArguments)
{
    observable.AddOnChange(ValueChanged<int32_t>([&](const int32_t& value, const int32_t&) {
        // Without this condition each nested notification would try to write again; it limits the
        // nesting to the one write of 2.
        if (value == 1)
            observable.SetValue(2);
    }));
    observable.AddOnChange(Named("watch"));
    // Writing 1 calls the first handler, which writes 2 at once, so watch hears 2<-1 before the
    // outer notification goes on and gives it 1<-0. The last call a handler sees is therefore not
    // always the current value.
    observable.SetValue(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"watch:2<-1", "watch:1<-0"}));
    EXPECT_EQ(observable.Value(), 2);
}

// The value is stored before the handlers run, so an exception leaves 4 in place, passes out of
// SetValue and keeps the handlers after it from being called.
TEST_F(HandlerListTest, AFailingHandlerEndsTheNotificationAndTheValueStaysWritten)
{
    observable.AddOnChange(
        ValueChanged<int32_t>([](const int32_t&, const int32_t&) { throw std::runtime_error("x"); }));
    observable.AddOnChange(Named("after"));
    EXPECT_THROW(observable.SetValue(4), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(observable.Value(), 4);
}

} // namespace ObservableTestSupport
