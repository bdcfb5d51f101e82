#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/diagnostics/Log.h"

namespace Vesk::Utils::Tests
{

/// Captures the log entries of a test in memory (standard error off), restored afterwards.
class LogCaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Logger::SetStderrEnabled(false);
        Engine::Logger::AddSink(sink);
    }
    void TearDown() override
    {
        Engine::Logger::RemoveSink(sink);
        Engine::Logger::SetStderrEnabled(true);
    }

    std::shared_ptr<Engine::MemoryLogSink> sink = std::make_shared<Engine::MemoryLogSink>();
};

} // namespace Vesk::Utils::Tests
