#pragma once

#include <string>
#include <vector>

#include "platform/backend/GameServicesSdk.h"

namespace Engine::Testing
{

/// A backend client double: its initialisation succeeds, fails with a request failure's code, or throws another
/// exception, after a number of frames; it records the options it was given.
class ScriptedGameServicesSdk final : public Engine::GameServices::IGameServicesSdk
{
public:
    enum class Outcome
    {
        Succeed,
        FailWithCode,
        ThrowOther,
    };

    Outcome outcome = Outcome::Succeed;
    int errorCode = 0;
    std::string message = "initialisation failed";
    /// Frames the initialisation takes (0: completes at once).
    int delayFrames = 0;
    std::vector<Engine::GameServices::InitializationOptions> calls;

    Engine::Task<> InitializeAsync(Engine::GameServices::InitializationOptions options) override;
    bool IsInitialized() const override { return _initialized; }

private:
    bool _initialized = false;
};

} // namespace Engine::Testing
