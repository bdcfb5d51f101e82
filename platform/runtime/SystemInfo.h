#pragma once

// Queries about the device the application runs on.

#include <string>

namespace Engine
{

/// The device the application runs on.
class SystemInfo
{
public:
    SystemInfo() = delete;

    /// An identifier of this device that stays the same from run to run: the system's machine identifier
    /// (/etc/machine-id, else /var/lib/dbus/machine-id), read once; empty when neither can be read.
    static std::string deviceUniqueIdentifier();

    /// Makes deviceUniqueIdentifier answer this text (tests).
    static void SetDeviceUniqueIdentifier(std::string identifier);

    /// Goes back to the system's identifier.
    static void ResetDeviceUniqueIdentifier();
};

} // namespace Engine
