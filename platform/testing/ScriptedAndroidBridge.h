#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/android/AndroidJava.h"
#include "platform/diagnostics/Exceptions.h"

namespace Engine
{

/// A scripted Android bridge for tests: one activity (or none), a journal of the Java calls made, runnables kept
/// until the test runs them (the UI thread), a package manager with scripted system features, and a failure on a
/// chosen method.
class ScriptedAndroidBridge final : public IAndroidJavaBridge
{
public:
    /// A Java object that writes its calls to the bridge's journal.
    class ScriptedObject final : public AndroidJavaObject
    {
    public:
        ScriptedObject(ScriptedAndroidBridge& bridge, std::string name) : _bridge(bridge), _name(std::move(name)) {}

        Any Call(const std::string& method, const std::vector<Any>& arguments) override
        {
            _bridge.Note(_name + "." + method);
            if (method == "runOnUiThread" && !arguments.empty())
                _bridge.pendingOnUiThread.push_back(arguments.front().As<AndroidJavaRunnable>());
            if (method == "getPackageManager")
                return Any(
                    std::static_pointer_cast<AndroidJavaObject>(MakeObject<ScriptedObject>(_bridge, "packageManager")));
            if (method == "hasSystemFeature" && !arguments.empty())
            {
                const std::string feature = arguments.front().As<std::string>();
                return Any(std::find(_bridge.systemFeatures.begin(), _bridge.systemFeatures.end(), feature) !=
                           _bridge.systemFeatures.end());
            }
            return Any();
        }

    private:
        ScriptedAndroidBridge& _bridge;
        std::string _name;
    };

    /// Every Java call made, in order ("activity.runOnUiThread", "android.widget.Toast.makeText", "toast.show").
    std::vector<std::string> journal;
    /// The arguments of each static call, in order.
    std::vector<std::vector<Any>> staticArguments;
    /// Runnables handed to the UI thread, not run yet.
    std::vector<AndroidJavaRunnable> pendingOnUiThread;
    /// The features the device's package manager reports through "hasSystemFeature".
    std::vector<std::string> systemFeatures;
    /// The method whose call throws a Java error ("" for none).
    std::string failingMethod;

    /// A bridge whose player has a current activity when `withActivity`.
    explicit ScriptedAndroidBridge(bool withActivity = true)
    {
        if (withActivity)
            activity = MakeObject<ScriptedObject>(*this, "activity");
    }

    /// A new bridge (with a current activity when `withActivity`), installed as the platform's bridge.
    static Ptr<ScriptedAndroidBridge> Install(bool withActivity = true)
    {
        auto bridge = std::make_shared<ScriptedAndroidBridge>(withActivity);
        AndroidJava::SetBridge(bridge);
        return bridge;
    }

    /// The current activity (none when made without one).
    Ptr<AndroidJavaObject> activity;

    Ptr<AndroidJavaObject> GetPlayerStatic(const std::string& field) override
    {
        return field == "currentActivity" ? activity : nullptr;
    }

    Any CallStatic(const std::string& className, const std::string& method, const std::vector<Any>& arguments) override
    {
        Note(className + "." + method);
        staticArguments.push_back(arguments);
        return Any(std::static_pointer_cast<AndroidJavaObject>(MakeObject<ScriptedObject>(*this, "toast")));
    }

    /// Runs and forgets the runnables handed to the UI thread.
    void RunUiThread()
    {
        std::vector<AndroidJavaRunnable> pending = std::move(pendingOnUiThread);
        pendingOnUiThread.clear();
        for (const AndroidJavaRunnable& runnable : pending)
            runnable();
    }

private:
    void Note(const std::string& call)
    {
        journal.push_back(call);
        if (!failingMethod.empty() && call.ends_with("." + failingMethod))
            throw Exception("java.lang.RuntimeException: " + failingMethod + " failed");
    }
};

} // namespace Engine
