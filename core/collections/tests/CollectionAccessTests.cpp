/*
 * Checks how the collection helpers treat null, empty and out-of-range input when they test for
 * emptiness, substitute an empty container, or read and write by index. Sources come in as
 * references, raw pointers, shared pointers and, in one test, a lazy sequence whose walks are
 * counted by a WalkProbe. A failed TryGetClamp reports false and resets its out argument, whereas
 * GetClamp throws for an empty list. The tests share no state, so they can run in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/collections/CollectionAccess.h"
#include "core/collections/tests/CollectionTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/sequence/Seq.h"

namespace CollectionAccessTests
{

namespace CollectionUtils = Vesk::Core::Utils::CollectionUtils;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace CollectionTests;

// ---- Emptiness ------------------------------------------------------------------------------------------------

TEST(CollectionUtilsEmptiness, NullAndEmptySourcesAreEmpty)
{
    const std::vector<int>* missing = nullptr;
    std::shared_ptr<std::vector<int>> missingPtr;
    EXPECT_TRUE(CollectionUtils::IsNullOrEmpty(missing));
    EXPECT_TRUE(CollectionUtils::IsNullOrEmpty(missingPtr));
    EXPECT_TRUE(CollectionUtils::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(CollectionUtils::IsNullOrEmpty(std::vector<int>{1}));
}

TEST(CollectionUtilsEmptiness, LazySourceIsReadOneElementAtMost)
{
    // The probe is declared before the sequence because Probed keeps a reference to it.
    WalkProbe probe;
    const auto sequence = Probed({1, 2, 3}, probe);
    EXPECT_FALSE(CollectionUtils::IsNullOrEmpty(sequence));
    EXPECT_EQ(probe.elementsRead, 1);
    // An expired token means the cursor has been destroyed, so the emptiness check leaves no pass
    // open.
    EXPECT_TRUE(probe.LastPassReleased());
}

TEST(CollectionUtilsEmptiness, EmptyIfNullGivesAnEmptyContainerForNull)
{
    const std::vector<int>* missing = nullptr;
    EXPECT_THAT(CollectionUtils::EmptyIfNull(missing), IsEmpty());
    const std::vector<int> values{1, 2};
    // Comparing addresses proves that a present container is handed back itself and not as a copy.
    EXPECT_EQ(&CollectionUtils::EmptyIfNull(&values), &values);
    EXPECT_EQ(&CollectionUtils::EmptyIfNull(values), &values);

    auto shared = std::make_shared<std::vector<int>>(std::vector<int>{4});
    EXPECT_EQ(CollectionUtils::EmptyIfNull(shared), shared);
    auto made = CollectionUtils::EmptyIfNull(std::shared_ptr<std::vector<int>>());
    // This must be an ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_THAT(*made, IsEmpty());
}

// ---- Clamped and checked index access -------------------------------------------------------------------------

TEST(CollectionUtilsIndexing, GetClampClampsTheIndexIntoTheList)
{
    const std::vector<int> values{10, 20, 30};
    // Each pair is an index and the element expected for it. Valid indices run from 0 to 2, so -5
    // becomes 0 and reads 10, while 3 and 99 become 2 and read 30.
    const std::pair<int, int> cases[] = {{-5, 10}, {0, 10}, {1, 20}, {2, 30}, {3, 30}, {99, 30}};
    for (const auto& [index, expected] : cases)
    {
        EXPECT_EQ(CollectionUtils::GetClamp(values, index), expected) << "index " << index;
        int value = 0;
        EXPECT_TRUE(CollectionUtils::TryGetClamp(values, index, value));
        EXPECT_EQ(value, expected) << "index " << index;
    }
}

TEST(CollectionUtilsIndexing, TryGetClampOnAnEmptyOrNullListAnswersFalseWithTheDefault)
{
    const std::vector<std::string> empty;
    const std::vector<std::string>* missing = nullptr;
    for (int index : {-1, 0, 5})
    {
        // The stale text shows that a failed call overwrites the out argument.
        std::string value = "stale";
        EXPECT_FALSE(CollectionUtils::TryGetClamp(empty, index, value));
        EXPECT_EQ(value, "");
        value = "stale";
        EXPECT_FALSE(CollectionUtils::TryGetClamp(missing, index, value));
        EXPECT_EQ(value, "");
    }
    // Null and empty differ here: a null list yields the default string, but an empty list has no
    // index to clamp to and throws.
    EXPECT_EQ(CollectionUtils::GetClamp(missing, 3), "");
    EXPECT_THROW(CollectionUtils::GetClamp(empty, 0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(CollectionUtils::GetClamp(empty, -1), Engine::ArgumentOutOfRangeException);
}

TEST(CollectionUtilsIndexing, TrySetValueWritesOnlyInsideTheArray)
{
    std::array<int, 3> values{1, 2, 3};
    // Index 3 equals the size, so it is the first one past the end.
    EXPECT_FALSE(CollectionUtils::TrySetValue(values, 3, 9));
    EXPECT_FALSE(CollectionUtils::TrySetValue(values, -1, 9));
    EXPECT_THAT(values, ElementsAre(1, 2, 3));
    EXPECT_TRUE(CollectionUtils::TrySetValue(values, 2, 9));
    EXPECT_THAT(values, ElementsAre(1, 2, 9));

    std::vector<int>* missing = nullptr;
    EXPECT_FALSE(CollectionUtils::TrySetValue(missing, 0, 1));
}

} // namespace CollectionAccessTests
