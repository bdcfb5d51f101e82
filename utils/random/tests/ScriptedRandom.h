#pragma once

// A random source that answers from scripts, so a test states exactly which values a pick sees.

#include <cstdint>
#include <deque>
#include <stdexcept>

#include "utils/random/IRandom.h"

namespace Vesk::Utils::Tests
{

class ScriptedRandom : public Helpers::Random::IRandom
{
public:
    /// Floats answered by Next and every NextFloat (scaled into the asked range); 0 when the script is empty.
    std::deque<float> Floats;
    /// Ints answered by every NextInt; the range's minimum when the script is empty.
    std::deque<int32_t> Ints;
    /// How many values were drawn in all.
    int Draws = 0;

    float Next() override { return TakeFloat(); }
    bool NextBool() override { return NextInt(0, 2) == 1; }
    int32_t NextInt() override { return NextInt(0, 2147483647); }
    int32_t NextInt(int32_t max) override { return NextInt(0, max); }
    int32_t NextInt(int32_t min, int32_t /*max*/) override
    {
        ++Draws;
        if (Ints.empty())
            return min;
        const int32_t value = Ints.front();
        Ints.pop_front();
        return value;
    }
    float NextFloat() override { return TakeFloat(); }
    float NextFloat(float max) override { return TakeFloat() * max; }
    float NextFloat(float min, float max) override { return (max - min) * TakeFloat() + min; }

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
