/*
 * Hands out the installed analytics SDK or a headless one, both reached through a static pointer
 * that takes no lock.
 */
#include "platform/analytics/DevToDevSdk.h"

#include <utility>

namespace Engine
{

namespace
{

class HeadlessDevToDevSdk final : public IDevToDevSdk
{
public:
    void SetInitializationCompleteCallback(std::function<void()> callback) override { _callback = std::move(callback); }
    void Initialize(const std::string&, const DevToDevAnalyticsConfiguration&) override
    {
        // The callback must be set before Initialize to be heard. It is moved out before it runs,
        // so it fires once, and a callback that registers a new one does not lose it.
        if (auto callback = std::exchange(_callback, nullptr))
            callback();
    }
    void SetUserId(const std::string&) override {}

private:
    std::function<void()> _callback;
};

std::shared_ptr<IDevToDevSdk>& DevToDevSlot()
{
    static std::shared_ptr<IDevToDevSdk> current;
    return current;
}

} // namespace

IDevToDevSdk& DevToDevSdk::Current()
{
    static HeadlessDevToDevSdk headless;
    const auto& current = DevToDevSlot();
    return current ? *current : headless;
}

void DevToDevSdk::SetCurrent(std::shared_ptr<IDevToDevSdk> sdk) { DevToDevSlot() = std::move(sdk); }

} // namespace Engine
