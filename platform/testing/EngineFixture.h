#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "platform/diagnostics/Log.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/testing/LogCapture.h"

namespace Engine
{

/// A GoogleTest fixture with a fresh engine per test: engine statics reset, a Runtime stepping a fixed
/// frame delta, a ManualClock installed (moved along with each stepped frame), an empty active scene
/// named "Test", the log captured by a LogCapture (standard error silenced) and a temporary data
/// folder set as the application's data, persistent and cache paths. Everything is undone afterwards;
/// the Runtime is torn down without calling components (objects still referenced test as not alive).
class EngineFixture : public ::testing::Test
{
public:
    /// Frame delta of Step: 1/64 s, exact in binary, so 64 frames are one second.
    static constexpr float kFrameDelta = 1.0f / 64.0f;

protected:
    void SetUp() override;
    void TearDown() override;

    /// Settings of the Runtime made in SetUp; override to change them.
    virtual RuntimeSettings Settings() const;
    /// Whether SetUp creates and activates the scene "Test"; override to start with no scene.
    virtual bool WantsTestScene() const { return true; }

    /// Runs `frames` frames of the frame delta, advancing the clock by the delta before each.
    void Step(int frames = 1);
    /// Steps frames until at least `seconds` of unscaled time have passed; answers the frames run.
    int StepSeconds(double seconds);
    /// Changes the delta of the following steps.
    void SetFrameDelta(float seconds);
    /// The delta of Step.
    float FrameDelta() const { return _frameDelta; }

    /// The Runtime of this test.
    Runtime& runtime() { return *_runtime; }
    /// The installed clock.
    ManualClock& clock() { return *_clock; }
    /// Everything logged during the test.
    MemoryLogSink& log() { return _logCapture->Sink(); }
    /// The scene "Test" (invalid when WantsTestScene answered false).
    Scene testScene() const { return _testScene; }
    /// The temporary folder of this test (removed afterwards).
    const std::filesystem::path& dataFolder() const { return _dataFolder; }

private:
    std::unique_ptr<Runtime> _runtime;
    std::shared_ptr<ManualClock> _clock;
    std::optional<LogCapture> _logCapture;
    std::filesystem::path _dataFolder;
    Scene _testScene;
    float _frameDelta = kFrameDelta;
};

} // namespace Engine
