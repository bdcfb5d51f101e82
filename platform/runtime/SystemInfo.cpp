/*
 * Answers device queries from live system calls, from fixed values for a headless desktop, and
 * from two process-wide states that callers can set. The battery state and the device identifier
 * each live in a function-local static with its own mutex, held by their readers and writers. The
 * identifier comes from the override if there is one, else from a cached copy of the machine
 * identifier, read on first demand.
 */
#include "platform/runtime/SystemInfo.h"

#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/utsname.h>
#include <unistd.h>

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

DeviceIdentifierState& DeviceIdentifier()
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
            // getline removes only the newline, so a carriage return or trailing blanks would
            // become part of the identifier. A line left empty moves on to the next path.
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
                line.pop_back();
            if (!line.empty())
                return line;
        }
    }
    return {};
}

struct BatteryState
{
    std::mutex Mutex;
    BatteryStatus Status = BatteryStatus::Unknown;
    float Level = -1.0f;
};

BatteryState& Battery()
{
    static BatteryState state;
    return state;
}

} // namespace

std::string SystemInfo::operatingSystem()
{
    utsname names{};
    if (uname(&names) != 0)
        return "Linux";
    return std::string(names.sysname) + " " + names.release;
}

std::string SystemInfo::deviceName()
{
    char name[256] = {};
    // One byte is held back so that the zero-filled buffer stays terminated even if the name is
    // cut.
    if (gethostname(name, sizeof(name) - 1) != 0)
        return "localhost";
    return name;
}

DeviceType SystemInfo::deviceType() { return DeviceType::Desktop; }

std::string SystemInfo::deviceModel() { return "Headless"; }

std::string SystemInfo::processorType()
{
    utsname names{};
    return uname(&names) == 0 ? std::string(names.machine) : std::string("Unknown");
}

int SystemInfo::processorCount()
{
    unsigned int count = std::thread::hardware_concurrency();
    // The standard library answers 0 when the count is unknown; callers get at least 1.
    return count == 0 ? 1 : static_cast<int>(count);
}

int SystemInfo::systemMemorySize()
{
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Multiplied as long long before dividing: 2,097,152 pages of 4096 bytes give 8192.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

BatteryStatus SystemInfo::batteryStatus()
{
    std::lock_guard lock(Battery().Mutex);
    return Battery().Status;
}

float SystemInfo::batteryLevel()
{
    std::lock_guard lock(Battery().Mutex);
    return Battery().Level;
}

void SystemInfo::SetBattery(BatteryStatus status, float level)
{
    std::lock_guard lock(Battery().Mutex);
    Battery().Status = status;
    Battery().Level = status == BatteryStatus::Unknown ? -1.0f : level;
}

const GraphicsSupport& SystemInfo::graphicsSupport()
{
    static const GraphicsSupport support;
    return support;
}

void SystemInfo::ResetForTests() { SetBattery(BatteryStatus::Unknown, -1.0f); }

std::string SystemInfo::deviceUniqueIdentifier()
{
    auto& state = DeviceIdentifier();
    std::lock_guard lock(state.Mutex);
    if (state.Override)
        return *state.Override;
    // An empty result is cached too, so a failed read is not tried again.
    if (!state.System)
        state.System = ReadMachineIdentifier();
    return *state.System;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier)
{
    auto& state = DeviceIdentifier();
    std::lock_guard lock(state.Mutex);
    state.Override = std::move(identifier);
}

void SystemInfo::ResetDeviceUniqueIdentifier()
{
    auto& state = DeviceIdentifier();
    std::lock_guard lock(state.Mutex);
    state.Override.reset();
}

} // namespace Engine
