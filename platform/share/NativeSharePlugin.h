#pragma once

// The native share plug-in stand-in: shares a text through the device's share sheet and answers later with what the
// player did. Headless it answers Unknown at once, as a platform that cannot tell does; tests put a scripted one in
// place.

#include <functional>
#include <memory>
#include <string>

namespace Engine
{

/// What the share sheet reported.
enum class ShareResult : int
{
    Unknown = 0,
    Shared = 1,
    NotShared = 2,
};

/// The report of one share: the result and the chosen target (empty when unknown).
using ShareResultCallback = std::function<void(ShareResult result, const std::string& shareTarget)>;

/// The native share plug-in.
class INativeSharePlugin
{
public:
    virtual ~INativeSharePlugin() = default;
    /// Opens the share sheet with `text`; `callback` receives the report (at once, later or never).
    virtual void Share(const std::string& text, ShareResultCallback callback) = 0;
};

class NativeSharePlugin
{
public:
    static INativeSharePlugin& Current();
    /// Puts `plugin` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<INativeSharePlugin> plugin);
};

} // namespace Engine
