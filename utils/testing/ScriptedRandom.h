#pragma once

// A random source that answers from scripts and records every draw, so a test states exactly which
// values a pick sees.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "utils/random/IRandom.h"

namespace Vesk::Utils::Testing
{

class ScriptedRandom : public Helpers::Random::IRandom
{
public:
    /// How the ranged NextFloat forms answer a scripted float.
    enum class RangedFloats
    {
        /// Scaled into the asked range, as a real source's [0, 1] value would be.
        Scaled,
        /// As scripted, whatever the range.
        AsScripted,
    };

    explicit ScriptedRandom(RangedFloats rangedFloats = RangedFloats::Scaled) : _rangedFloats(rangedFloats) {}
    /// A source whose ranged floats answer as scripted.
    static std::shared_ptr<ScriptedRandom> MakeAsScripted()
    {
        return std::make_shared<ScriptedRandom>(RangedFloats::AsScripted);
    }

    /// Floats answered by Next and every NextFloat; 0 when the script is empty.
    std::deque<float> Floats;
    /// Ints answered by every NextInt; the range's minimum when the script is empty.
    std::deque<int32_t> Ints;
    /// The (min, max) of every NextInt call, in order.
    std::vector<std::pair<int32_t, int32_t>> IntBounds;
    /// How many values were drawn in all.
    int Draws = 0;
    /// The kind of every draw, in order: 'f' for a float, 'i' for an integer.
    std::string DrawKinds;

    float Next() override { return TakeFloat(); }
    bool NextBool() override { return NextInt(0, 2) == 1; }
    int32_t NextInt() override { return NextInt(0, 2147483647); }
    int32_t NextInt(int32_t max) override { return NextInt(0, max); }
    int32_t NextInt(int32_t min, int32_t max) override
    {
        ++Draws;
        DrawKinds += 'i';
        IntBounds.emplace_back(min, max);
        if (Ints.empty())
            return min;
        const int32_t value = Ints.front();
        Ints.pop_front();
        return value;
    }
    float NextFloat() override { return TakeFloat(); }
    float NextFloat(float max) override
    {
        const float value = TakeFloat();
        return _rangedFloats == RangedFloats::Scaled ? value * max : value;
    }
    float NextFloat(float min, float max) override
    {
        const float value = TakeFloat();
        return _rangedFloats == RangedFloats::Scaled ? (max - min) * value + min : value;
    }

private:
    float TakeFloat()
    {
        ++Draws;
        DrawKinds += 'f';
        if (Floats.empty())
            return 0.0f;
        const float value = Floats.front();
        Floats.pop_front();
        return value;
    }

    RangedFloats _rangedFloats;
};

} // namespace Vesk::Utils::Testing
