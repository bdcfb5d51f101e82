#pragma once

// The stand-in of the Android Java bridge: what the framework calls on the Java side of the Android player. Other
// platforms, this headless one included, have no bridge; tests install a scripted one.

#include <functional>
#include <string>
#include <vector>

#include "platform/object/Any.h"
#include "platform/object/Object.h"

namespace Engine
{

/// Code handed to Java to run there (a "Runnable"), for example on the Android UI thread.
using AndroidJavaRunnable = std::function<void()>;

/// A Java object reached through the bridge.
class AndroidJavaObject : public Object
{
public:
    /// Calls the Java method `method` with `arguments`; the result is null for a void method and a
    /// `Ptr<AndroidJavaObject>` for an object. Java exceptions arrive as exceptions.
    virtual Any Call(const std::string& method, const std::vector<Any>& arguments) = 0;
};

/// The bridge itself: the player's static fields and the static methods of Java classes.
class IAndroidJavaBridge
{
public:
    virtual ~IAndroidJavaBridge() = default;
    /// A static field of the player's Java class ("currentActivity": the running activity); null when unset.
    virtual Ptr<AndroidJavaObject> GetPlayerStatic(const std::string& field) = 0;
    /// Calls the static Java method `method` of the class `className` (as "android.widget.Toast").
    virtual Any CallStatic(const std::string& className, const std::string& method,
                           const std::vector<Any>& arguments) = 0;
    /// A new Java object of the class `className` (as "android.content.Intent") made with the constructor that takes
    /// `arguments`. Java errors arrive as exceptions.
    virtual Ptr<AndroidJavaObject> NewObject(const std::string& className, const std::vector<Any>& arguments) = 0;
    /// Reads the static field `field` of the class `className` (as "SDK_INT" of "android.os.Build$VERSION"): a boxed
    /// int32_t for an int field, a `Ptr<AndroidJavaObject>` for an object, null for a null reference. A class or
    /// field that does not exist arrives as an exception, as Java errors do.
    virtual Any GetStatic(const std::string& className, const std::string& field) = 0;
};

/// Where the framework finds the bridge.
class AndroidJava
{
public:
    /// True when a bridge is installed.
    static bool IsAvailable();
    /// The installed bridge; InvalidOperationException "The Android Java bridge is not available on this
    /// platform." when there is none.
    static IAndroidJavaBridge& Bridge();
    /// Installs `bridge` (none removes it).
    static void SetBridge(Ptr<IAndroidJavaBridge> bridge);
};

} // namespace Engine
