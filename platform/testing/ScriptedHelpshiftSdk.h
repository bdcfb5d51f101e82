#pragma once

#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/support/HelpshiftSdk.h"

namespace Engine
{

/// A scripted support SDK for tests: journals every call ("Install appId domain", "AttachDefaultEventsListener",
/// "AttachDefaultProactiveConfigCollector", "ShowConversation") and throws from the call named in `FailingCall`.
class ScriptedHelpshiftSdk final : public IHelpshiftSdk
{
public:
    void Install(const std::string& appId, const std::string& domainName, const HelpshiftConfig&) override
    {
        Note("Install " + appId + " " + domainName, "Install");
    }
    void AttachDefaultEventsListener() override { Note("AttachDefaultEventsListener", "AttachDefaultEventsListener"); }
    void AttachDefaultProactiveConfigCollector() override
    {
        Note("AttachDefaultProactiveConfigCollector", "AttachDefaultProactiveConfigCollector");
    }
    void ShowConversation(const HelpshiftConfig&) override { Note("ShowConversation", "ShowConversation"); }

    std::vector<std::string> Calls;
    /// The call that throws ("" for none).
    std::string FailingCall;
    std::string FailureMessage = "install refused";

private:
    void Note(std::string entry, const std::string& call)
    {
        Calls.push_back(std::move(entry));
        if (call == FailingCall)
            throw Exception(FailureMessage);
    }
};

} // namespace Engine
