#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/android/AndroidJava.h"
#include "platform/diagnostics/Exceptions.h"

namespace Engine
{

/// A scripted Android bridge for tests: one activity (or none), a journal of the Java calls made, runnables kept
/// until the test runs them (the UI thread), a package manager with scripted system features, static fields and
/// answers set by the test, and a failure on a chosen method.
class ScriptedAndroidBridge final : public IAndroidJavaBridge
{
public:
    /// A Java object that writes its calls to the bridge's journal.
    class ScriptedObject final : public AndroidJavaObject
    {
    public:
        /// An object whose name (also its Object name) prefixes its calls in the journal.
        ScriptedObject(ScriptedAndroidBridge& bridge, std::string name) : _bridge(bridge), _name(std::move(name))
        {
            SetName(_name);
        }

        Any Call(const std::string& method, const std::vector<Any>& arguments) override
        {
            const std::string call = _name + "." + method;
            _bridge.Note(call, arguments);
            if (const auto answer = _bridge.answers.find(call); answer != _bridge.answers.end())
                return answer->second;
            if (method == "runOnUiThread" && !arguments.empty())
                _bridge.pendingOnUiThread.push_back(arguments.front().As<AndroidJavaRunnable>());
            if (method == "getPackageManager")
                return Any(_bridge.JavaObject("packageManager"));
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

    /// Every Java call made and static field read, in order ("activity.runOnUiThread", "android.widget.Toast.makeText",
    /// "toast.show", "android.os.Build$VERSION.SDK_INT").
    std::vector<std::string> journal;
    /// The arguments of each journal entry (none for a field read), in the same order.
    std::vector<std::vector<Any>> journalArguments;
    /// The static fields, by "class.field" ("android.os.Build$VERSION.SDK_INT"); reading another one throws a Java
    /// error.
    std::map<std::string, Any> staticFields;
    /// What a call answers, by "object.method" or "class.method" ("activity.getSystemService"); a static call without
    /// one answers a new object named "toast", an object call null (or what the package manager says).
    std::map<std::string, Any> answers;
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
        const std::string call = className + "." + method;
        Note(call, arguments);
        staticArguments.push_back(arguments);
        if (const auto answer = answers.find(call); answer != answers.end())
            return answer->second;
        return Any(JavaObject("toast"));
    }

    /// Journals "new <class>" and answers an object named after the class, whose calls are journalled as
    /// "<class>.<method>".
    Ptr<AndroidJavaObject> NewObject(const std::string& className, const std::vector<Any>& arguments) override
    {
        Note("new " + className, arguments);
        return JavaObject(className);
    }

    Any GetStatic(const std::string& className, const std::string& field) override
    {
        const std::string name = className + "." + field;
        Note(name, {});
        const auto found = staticFields.find(name);
        if (found == staticFields.end())
            throw Exception("java.lang.NoSuchFieldError: " + name);
        return found->second;
    }

    /// A new Java object of this bridge whose calls are journalled as "<name>.<method>".
    Ptr<AndroidJavaObject> JavaObject(const std::string& name)
    {
        return std::static_pointer_cast<AndroidJavaObject>(MakeObject<ScriptedObject>(*this, name));
    }

    /// The journal entries that start with `prefix`, in order.
    std::vector<std::string> CallsOf(const std::string& prefix) const
    {
        std::vector<std::string> calls;
        for (const std::string& call : journal)
            if (call.starts_with(prefix))
                calls.push_back(call);
        return calls;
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
    void Note(const std::string& call, const std::vector<Any>& arguments)
    {
        journal.push_back(call);
        journalArguments.push_back(arguments);
        if (!failingMethod.empty() && call.ends_with("." + failingMethod))
            throw Exception("java.lang.RuntimeException: " + failingMethod + " failed");
    }
};

} // namespace Engine
