#pragma once

// A random source answering from scripts and recording every draw, so a test states exactly what a pick sees.

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "utils/random/IRandom.h"

namespace Vesk::Utils::Tests
{

class ScriptedSource : public Helpers::Random::IRandom
{
public:
    /// Answers of Next and every NextFloat, as they are (not scaled); 0 when the script is empty.
    std::deque<float> Floats;
    /// Answers of every NextInt; the range's minimum when the script is empty.
    std::deque<int32_t> Ints;
    /// The (min, max) of every NextInt call, in order.
    std::vector<std::pair<int32_t, int32_t>> IntBounds;
    /// How many values were drawn in all.
    int Draws = 0;

    float Next() override { return TakeFloat(); }
    bool NextBool() override { return NextInt(0, 2) == 1; }
    int32_t NextInt() override { return NextInt(0, 2147483647); }
    int32_t NextInt(int32_t max) override { return NextInt(0, max); }
    int32_t NextInt(int32_t min, int32_t max) override
    {
        ++Draws;
        IntBounds.emplace_back(min, max);
        if (Ints.empty())
            return min;
        const int32_t value = Ints.front();
        Ints.pop_front();
        return value;
    }
    float NextFloat() override { return TakeFloat(); }
    float NextFloat(float) override { return TakeFloat(); }
    float NextFloat(float, float) override { return TakeFloat(); }

private:
    float TakeFloat()
    {
        ++Draws;
        if (Floats.empty())
            return 0.0f;
        const float value = Floats.front();
        Floats.pop_front();
        return value;
    }
};

} // namespace Vesk::Utils::Tests
