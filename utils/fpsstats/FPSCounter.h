#pragma once

#include "platform/scene/MonoBehaviour.h"

#include <vector>

namespace Vesk::External::FPS_Stats
{

/// Averages the frame rate over the last `FrameRange` frames, from the unscaled frame time; also keeps the highest
/// and lowest rate of that stretch. A frame of zero unscaled time has no rate and is skipped.
class FPSCounter : public Engine::MonoBehaviour
{
public:
    /// How many frames are averaged (editor-set, default 60; 0 or less counts as 1).
    int FrameRange() const { return m_FrameRange; }
    /// Sets how many frames are averaged; the buffer is rebuilt on the next frame.
    void SetFrameRange(int frames) { m_FrameRange = frames; }
    /// The average rate over the buffer, truncated.
    int AverageFPS() const { return _averageFPS; }
    /// The highest rate in the buffer (at least 0).
    int HighestFPS() const { return _highestFPS; }
    /// The lowest rate in the buffer.
    int LowestFPS() const { return _lowestFPS; }

protected:
    /// Stores this frame's rate and refreshes the figures.
    void Update() override;

private:
    int m_FrameRange = 60;
    int _averageFPS = 0;
    int _highestFPS = 0;
    int _lowestFPS = 0;
    std::vector<int> _fpsBuffer;
    int _fpsBufferIndex = 0;
};

} // namespace Vesk::External::FPS_Stats
