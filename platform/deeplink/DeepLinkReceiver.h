#pragma once

#include <map>
#include <string>

#include "platform/signals/Signal.h"

namespace Engine
{

/// A link that opened the app: its address and its query's keys and values.
struct LinkActivation
{
    std::string Link;
    std::map<std::string, std::string> QueryString;
};

/// The platform's deep-link receiver: tells about each link that reaches the app. Headless no link ever arrives;
/// tests open one with Activate.
class DeepLinkReceiver
{
public:
    /// Dispatched on the main thread for each activated link.
    static Signal<LinkActivation>& LinkActivated();
    /// Delivers `activation` as if the system had opened the app with it.
    static void Activate(const LinkActivation& activation);
    /// Listeners removed.
    static void ResetForTests();
};

} // namespace Engine
