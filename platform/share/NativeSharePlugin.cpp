/*
 * Keeps one process-wide share plug-in and falls back to a headless one, so callers get a usable
 * object even when none was set.
 */
#include "platform/share/NativeSharePlugin.h"

#include <utility>

namespace Engine
{
namespace
{

class HeadlessNativeSharePlugin final : public INativeSharePlugin
{
public:
    void Share(const std::string&, ShareResultCallback callback) override
    {
        if (callback)
            callback(ShareResult::Unknown, std::string());
    }
};

std::shared_ptr<INativeSharePlugin>& NativeShareSlot()
{
    // Built on first use, so it is ready even for a call during static initialization.
    static std::shared_ptr<INativeSharePlugin> current;
    return current;
}

} // namespace

INativeSharePlugin& NativeSharePlugin::Current()
{
    static HeadlessNativeSharePlugin headless;
    if (const auto& current = NativeShareSlot())
        return *current;
    return headless;
}

void NativeSharePlugin::SetCurrent(std::shared_ptr<INativeSharePlugin> plugin)
{
    NativeShareSlot() = std::move(plugin);
}

} // namespace Engine
