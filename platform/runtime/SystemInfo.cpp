#include "platform/runtime/SystemInfo.h"

#include <fstream>
#include <mutex>
#include <optional>

namespace Engine
{
namespace
{

struct DeviceIdentifierState
{
    std::mutex Mutex;
    std::optional<std::string> Override;
    std::optional<std::string> System;
};

DeviceIdentifierState& State()
{
    static DeviceIdentifierState state;
    return state;
}

std::string ReadMachineIdentifier()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
    {
        std::ifstream file(path);
        std::string line;
        if (file && std::getline(file, line))
        {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
                line.pop_back();
            if (!line.empty())
                return line;
        }
    }
    return {};
}

} // namespace

std::string SystemInfo::deviceUniqueIdentifier()
{
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    if (state.Override)
        return *state.Override;
    if (!state.System)
        state.System = ReadMachineIdentifier();
    return *state.System;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier)
{
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    state.Override = std::move(identifier);
}

void SystemInfo::ResetDeviceUniqueIdentifier()
{
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    state.Override.reset();
}

} // namespace Engine
