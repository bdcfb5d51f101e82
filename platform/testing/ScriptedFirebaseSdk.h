#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "platform/firebase/FirebaseSdk.h"

namespace Engine
{

/// A scripted app-platform SDK for tests: the dependency check answers a set status at once, later (Complete) or
/// throws; every analytics call is written to a journal, the parameter lists kept as given.
class ScriptedFirebaseSdk final : public IFirebaseSdk
{
public:
    /// The status the check answers.
    int Status = FirebaseDependencyStatus::Available;
    /// The check throws instead of answering.
    bool CheckThrows = false;
    /// The check holds its answer until Complete.
    bool Deferred = false;

    void CheckAndFixDependencies(std::function<void(int status)> completion) override
    {
        Journal.push_back("CheckAndFixDependencies");
        if (CheckThrows)
            throw std::runtime_error("dependency check failed");
        if (Deferred)
            _pending = std::move(completion);
        else
            completion(Status);
    }
    /// Answers a held check.
    void Complete()
    {
        if (auto pending = std::exchange(_pending, nullptr))
            pending(Status);
    }

    void LogEvent(const std::string& eventName) override { Journal.push_back("event " + eventName); }
    void LogEvent(const std::string& eventName, const std::string& name, int32_t value) override
    {
        Journal.push_back("event " + eventName + " " + name + " int " + std::to_string(value));
    }
    void LogEvent(const std::string& eventName, const std::string& name, int64_t value) override
    {
        Journal.push_back("event " + eventName + " " + name + " long " + std::to_string(value));
    }
    void LogEvent(const std::string& eventName, const std::string& name, double value) override
    {
        Journal.push_back("event " + eventName + " " + name + " double " + std::to_string(value));
    }
    void LogEvent(const std::string& eventName, const std::string& name, const std::string& value) override
    {
        Journal.push_back("event " + eventName + " " + name + " string " + value);
    }
    void LogEvent(const std::string& eventName, const std::vector<FirebaseParameter>& parameters) override
    {
        Journal.push_back("event " + eventName + " list");
        Lists.push_back(parameters);
    }
    void SetUserProperty(const std::string& propertyName, const std::string& value) override
    {
        Journal.push_back("property " + propertyName + "=" + value);
    }
    void SetUserId(const std::string& userId) override { Journal.push_back("user " + userId); }
    void SetConsent(bool adStorageGranted, bool analyticsStorageGranted) override
    {
        Journal.push_back(std::string("consent ") + (adStorageGranted ? "granted" : "denied") + " " +
                          (analyticsStorageGranted ? "granted" : "denied"));
    }

    std::vector<std::string> Journal;
    /// The parameter lists of the list events, in order.
    std::vector<std::vector<FirebaseParameter>> Lists;

private:
    std::function<void(int)> _pending;
};

} // namespace Engine
