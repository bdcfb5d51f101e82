#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/diagnostics/Log.h"

/// Captures every log entry of a test in memory, with standard error and the minimum level restored after.
class LogCaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Logger::SetStderrEnabled(false);
        Engine::Logger::SetMinimumLevel(Engine::LogLevel::Info);
        Engine::Logger::AddSink(sink);
    }

    void TearDown() override
    {
        Engine::Logger::RemoveSink(sink);
        Engine::Logger::SetMinimumLevel(Engine::LogLevel::Info);
        Engine::Logger::SetStderrEnabled(true);
    }

    std::shared_ptr<Engine::MemoryLogSink> sink = std::make_shared<Engine::MemoryLogSink>();
};
