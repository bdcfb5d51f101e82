/*
 * Pins down the ring buffer's behaviour with int elements: the order of a walk across
 * wrap-arounds, changes at both ends, and the messages of misuse. Walk copies a buffer through its
 * iterators, so the tests compare contents in logical order, independent of where elements lie in
 * storage.
 */
#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "utils/diagnostics/CircularBuffer.h"

#include <functional>
#include <string>
#include <vector>

namespace CircularBufferTestSupport
{

using Buffer = Vesk::Debugging::Diagnostics::CircularBuffer<int>;

std::vector<int> Walk(const Buffer& buffer) { return std::vector<int>(buffer.begin(), buffer.end()); }

TEST(CircularBufferTest, AFullBufferWalksOldestFirstAfterAnyNumberOfWrapArounds)
{
    Buffer buffer(3);
    for (int pushed = 1; pushed <= 10; ++pushed)
    {
        buffer.PushBack(pushed);
        std::vector<int> expected;
        // The buffer should hold the last three values pushed, or fewer at the start: after 2
        // pushes the range is 1 to 2, after 5 it is 3 to 5.
        for (int value = std::max(1, pushed - 2); value <= pushed; ++value)
            expected.push_back(value);
        ASSERT_EQ(Walk(buffer), expected) << "after " << pushed;
        ASSERT_EQ(buffer.ToArray(), expected);
        ASSERT_EQ(buffer[0], expected.front());
        ASSERT_EQ(buffer.Back(), pushed);
    }
    EXPECT_TRUE(buffer.IsFull());
    EXPECT_EQ(static_cast<int>(buffer.ToArray().size()), buffer.Capacity());
}

TEST(CircularBufferTest, EndsAreTakenAndOverwrittenFromEitherSide)
{
    Buffer filled(4, {1, 2, 3, 4});
    filled.PopFront();
    EXPECT_EQ(filled.Back(), 4);
    EXPECT_EQ(filled.Front(), 2);

    Buffer buffer(3, {1, 2, 3});
    buffer.PushFront(0); // full: the newest element goes
    EXPECT_EQ(Walk(buffer), (std::vector<int>{0, 1, 2}));
    // Dropping the 2 makes room, so the following push evicts nothing and 0 stays in front.
    buffer.PopBack();
    buffer.PushBack(9);
    EXPECT_EQ(Walk(buffer), (std::vector<int>{0, 1, 9}));
    buffer[1] = 5;
    EXPECT_EQ(Walk(buffer), (std::vector<int>{0, 5, 9}));

    buffer.Clear();
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_TRUE(Walk(buffer).empty());
    // A cleared buffer must accept new elements as a fresh one does.
    buffer.PushBack(7);
    EXPECT_EQ(Walk(buffer), (std::vector<int>{7}));
}

TEST(CircularBufferTest, MisuseFailsWithItsMessage)
{
    struct Case
    {
        const char* name;
        std::function<void()> action;
        std::string message;
    };
    // The lambdas below capture these two by reference, so both must outlive the table of cases.
    Buffer empty(2);
    Buffer two(2, {1, 2});
    const std::vector<Case> cases = {
        {"zero capacity", [] { Buffer(0); },
         "Circular buffer cannot have negative or zero capacity. (Parameter 'capacity')"},
        {"too many items", [] { Buffer(1, {1, 2}); }, "Too many items to fit circular buffer (Parameter 'items')"},
        {"index of empty", [&] { (void)empty[0]; }, "Cannot access index 0. Buffer is empty"},
        {"index past the end", [&] { (void)two[2]; }, "Cannot access index 2. Buffer size is 2"},
        {"negative index", [&] { (void)two[-1]; }, "Cannot access index -1. Buffer size is 2"},
        {"front of empty", [&] { (void)empty.Front(); }, "Cannot access an empty buffer."},
        {"back of empty", [&] { (void)empty.Back(); }, "Cannot access an empty buffer."},
        {"pop back of empty", [&] { empty.PopBack(); }, "Cannot take elements from an empty buffer."},
        {"pop front of empty", [&] { empty.PopFront(); }, "Cannot take elements from an empty buffer."},
    };
    for (const auto& c : cases)
    {
        try
        {
            c.action();
            // Reached only if the action returns normally; the failure is recorded and the loop
            // goes on, so one run reports every failing case by name.
            ADD_FAILURE() << c.name << ": nothing thrown";
        }
        catch (const Engine::Exception& exception)
        {
            EXPECT_EQ(exception.Message(), c.message) << c.name;
        }
    }
}

} // namespace CircularBufferTestSupport
