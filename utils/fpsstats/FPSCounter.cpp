/*
 * Keeps the latest frame rates in a ring buffer and derives the average, highest and lowest rate
 * from it after each stored frame.
 */
#include "utils/fpsstats/FPSCounter.h"

#include "platform/runtime/Time.h"
#include "platform/text/NumericConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Vesk::External::FPS_Stats
{

void FPSCounter::Update()
{
    if (m_FrameRange <= 0)
        m_FrameRange = 1;
    // A new range discards the old rates and fills with zeros. Until the ring has filled once, the
    // zeros pull the average down and keep the lowest at 0: one frame at 60 in a range of 60
    // averages 1.
    if (_fpsBuffer.size() != static_cast<size_t>(m_FrameRange))
    {
        _fpsBuffer.assign(static_cast<size_t>(m_FrameRange), 0);
        _fpsBufferIndex = 0;
    }

    float frameTime = Engine::Time::unscaledDeltaTime();
    // The negated comparison also catches NaN.
    if (!(frameTime > 0.0f) || !std::isfinite(frameTime))
        return; // no finite rate: the frame is left out rather than dividing by zero
    _fpsBuffer[static_cast<size_t>(_fpsBufferIndex)] = Engine::SaturatingCast<int>(1.0f / frameTime);
    if (++_fpsBufferIndex >= m_FrameRange)
        _fpsBufferIndex = 0;

    // Single rates can reach the int maximum, so their sum needs 64 bits.
    int64_t sum = 0;
    int highest = 0;
    int lowest = std::numeric_limits<int>::max();
    for (int rate : _fpsBuffer)
    {
        sum += rate;
        highest = std::max(highest, rate);
        lowest = std::min(lowest, rate);
    }
    _averageFPS = Engine::SaturatingCast<int>(static_cast<double>(sum) / static_cast<double>(m_FrameRange));
    _highestFPS = highest;
    _lowestFPS = lowest;
}

} // namespace Vesk::External::FPS_Stats
