/*
 * Checks that ForEach visits elements in order, with or without an index argument, over both a
 * list and a lazy sequence, and that a null source throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/collections/CollectionIteration.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/sequence/Seq.h"

namespace CollectionIterationTests
{

namespace CollectionUtils = Vesk::Core::Utils::CollectionUtils;
using ::testing::ElementsAre;

// ---- Iteration ------------------------------------------------------------------------------------------------

TEST(CollectionUtilsIteration, ForEachPassesElementsAndIndicesInOrder)
{
    const std::vector<std::string> letters{"a", "b", "c"};
    std::vector<std::string> seen;
    CollectionUtils::ForEach(
        letters, [&seen](const std::string& letter, int index) { seen.push_back(letter + std::to_string(index)); });
    // The index is zero-based and is appended to each letter, so "b" at position 1 becomes "b1".
    EXPECT_THAT(seen, ElementsAre("a0", "b1", "c2"));

    // Cleared so that the second walk is judged on its own output.
    seen.clear();
    CollectionUtils::ForEach(Engine::Seq<std::string>::FromVector(letters),
                             [&seen](const std::string& letter) { seen.push_back(letter); });
    EXPECT_THAT(seen, ElementsAre("a", "b", "c"));

    // Unlike the Try look-ups, iteration treats null as an error and not as an empty list.
    const std::vector<std::string>* missing = nullptr;
    EXPECT_THROW(CollectionUtils::ForEach(missing, [](const std::string&) {}), Engine::NullReferenceException);
}

} // namespace CollectionIterationTests
