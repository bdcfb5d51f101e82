#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/backend/CloudSaveService.h"
#include "platform/tasks/FrameWaits.h"

namespace Engine::Testing
{

/// A file-backed cloud save whose operations can be scripted: a cloud-save error with a code, another exception,
/// or a delay of some frames before the operation runs.
class ScriptedCloudSaveService final : public Engine::GameServices::FileCloudSaveService
{
public:
    struct Script
    {
        /// A cloud-save error of this code when not 0.
        int errorCode = 0;
        bool throwOther = false;
        std::string message = "cloud save failed";
        int delayFrames = 0;
    };
    using FileCloudSaveService::FileCloudSaveService;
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
            throw Engine::GameServices::CloudSaveException(script.errorCode, script.message);
        if (script.throwOther)
            throw std::runtime_error(script.message);
    }
};

} // namespace Engine::Testing
