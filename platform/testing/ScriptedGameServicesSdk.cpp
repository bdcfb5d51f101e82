/*
 * Plays a scripted initialisation: records the options, waits the scripted number of frames, then
 * succeeds or throws what the test chose.
 */
#include "platform/testing/ScriptedGameServicesSdk.h"

#include <stdexcept>
#include <utility>

#include "platform/backend/RequestFailedException.h"
#include "platform/tasks/FrameWaits.h"

namespace Engine::Testing
{

Engine::Task<> ScriptedGameServicesSdk::InitializeAsync(Engine::GameServices::InitializationOptions options)
{
    calls.push_back(std::move(options));
    if (delayFrames > 0)
        co_await Engine::Tasks::DelayFrame(delayFrames);
    // The outcome is read after the wait, so a test may still change it while the initialisation
    // is pending.
    switch (outcome)
    {
    case Outcome::Succeed:
        _initialized = true;
        co_return;
    case Outcome::FailWithCode:
        throw Engine::GameServices::RequestFailedException(errorCode, message);
    case Outcome::ThrowOther:
        throw std::runtime_error(message);
    }
}

} // namespace Engine::Testing
