/*
 * Holds a single bridge pointer, null until SetBridge installs one; Bridge throws while it is
 * null, so code that can do without Java asks IsAvailable first.
 */
#include "platform/android/AndroidJava.h"

#include <utility>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{

namespace
{

Ptr<IAndroidJavaBridge>& Installed()
{
    static Ptr<IAndroidJavaBridge> bridge;
    return bridge;
}

} // namespace

bool AndroidJava::IsAvailable() { return Installed() != nullptr; }

IAndroidJavaBridge& AndroidJava::Bridge()
{
    if (!Installed())
        throw InvalidOperationException("The Android Java bridge is not available on this platform.");
    return *Installed();
}

void AndroidJava::SetBridge(Ptr<IAndroidJavaBridge> bridge) { Installed() = std::move(bridge); }

} // namespace Engine
