/*
 * Pins down the dispatch rules of the observables: a write is stored before listeners run, and an
 * equal value still dispatches.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/utils/observables/OFloat.h"
#include "gameplay/utils/observables/OInt.h"
#include "platform/signals/Delegate.h"

namespace Cogfront::ObservableTests
{
namespace
{

TEST(ObservableTest, EveryWriteDispatchesTheNewValueAfterStoringIt)
{
    auto health = Engine::MakeObject<OFloat>();
    std::vector<std::string> seen;
    health->ValueChanged().AddListener(Engine::Delegate<void(float)>([&seen, &health](float value) {
        // Joins the argument with a read through the conversion operator, so a first dispatch made
        // before the store would show as "5.000000/0.000000".
        seen.push_back(std::to_string(value) + "/" + std::to_string(float(*health)));
    }));
    health->SetValue(5.0f);
    health->SetValue(5.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"5.000000/5.000000", "5.000000/5.000000"}))
        << "the same value dispatches again, and listeners read it stored";
}

TEST(ObservableTest, AWriteFromAListenerDispatchesNestedAndWins)
{
    auto count = Engine::MakeObject<OInt>();
    std::vector<int32_t> seen;
    count->ValueChanged().AddListener(Engine::Delegate<void(int32_t)>([&seen, &count](int32_t value) {
        seen.push_back(value);
        // Without this condition the listener would write again for each nested dispatch and
        // recurse without end. As it is, 1 is seen, then 2 from the nested write, and 2 stays
        // stored.
        if (value == 1)
            count->SetValue(2);
    }));
    count->SetValue(1);
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(count->Value(), 2);
}

} // namespace
} // namespace Cogfront::ObservableTests
