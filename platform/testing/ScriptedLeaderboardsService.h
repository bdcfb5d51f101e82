#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "platform/backend/LeaderboardsService.h"
#include "platform/tasks/FrameWaits.h"

namespace Engine::Testing
{

/// In-memory leaderboards whose operations can be scripted: a leaderboards error with a code, another exception,
/// or a delay of some frames before the operation runs.
class ScriptedLeaderboardsService final : public Engine::GameServices::LocalLeaderboardsService
{
public:
    struct Script
    {
        /// A leaderboards error of this code when not 0.
        int errorCode = 0;
        bool throwOther = false;
        std::string message = "leaderboards failed";
        int delayFrames = 0;
    };
    std::map<Operation, Script> scripts;

protected:
    Engine::Task<> BeforeOperation(Operation operation) override
    {
        const auto found = scripts.find(operation);
        if (found == scripts.end())
            co_return;
        const Script script = found->second;
        if (script.delayFrames > 0)
            co_await Engine::Tasks::DelayFrame(script.delayFrames);
        if (script.errorCode != 0)
            throw Engine::GameServices::LeaderboardsException(script.errorCode, script.message);
        if (script.throwOther)
            throw std::runtime_error(script.message);
    }
};

} // namespace Engine::Testing
