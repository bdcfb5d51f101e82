#pragma once

// The customer-support SDK stand-in: installed once with the support app's id and domain, then it opens the support
// conversation. Headless there is no SDK; tests put a scripted one in place.

#include <map>
#include <memory>
#include <string>

#include "platform/object/Any.h"

namespace Engine
{

/// The configuration map handed to the SDK (string keys, values of any kind).
using HelpshiftConfig = std::map<std::string, Any>;

/// The support SDK.
class IHelpshiftSdk
{
public:
    virtual ~IHelpshiftSdk() = default;
    /// Installs the SDK for the support app `appId` at `domainName`; may throw.
    virtual void Install(const std::string& appId, const std::string& domainName, const HelpshiftConfig& config) = 0;
    /// Attaches the SDK's own default event listener.
    virtual void AttachDefaultEventsListener() = 0;
    /// Attaches the SDK's own default proactive-configuration collector.
    virtual void AttachDefaultProactiveConfigCollector() = 0;
    /// Opens the support conversation.
    virtual void ShowConversation(const HelpshiftConfig& config) = 0;
};

class HelpshiftSdk
{
public:
    /// The SDK's instance, or none (headless there is none).
    static std::shared_ptr<IHelpshiftSdk> Instance();
    /// Puts `sdk` in place; none removes it.
    static void SetInstance(std::shared_ptr<IHelpshiftSdk> sdk);
};

} // namespace Engine
