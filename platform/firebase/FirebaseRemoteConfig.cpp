#include "platform/firebase/FirebaseRemoteConfig.h"

#include <utility>

namespace Engine
{

namespace
{

class HeadlessFirebaseRemoteConfig final : public IFirebaseRemoteConfig
{
public:
    Task<> FetchAsync(std::optional<double>) override { co_return; }
    Task<bool> ActivateAsync() override { co_return false; }
    std::vector<std::string> Keys() const override { return {}; }
    ConfigValue GetValue(const std::string&) const override { return ConfigValue(); }
};

std::shared_ptr<IFirebaseRemoteConfig>& RemoteConfigSlot()
{
    static std::shared_ptr<IFirebaseRemoteConfig> current;
    return current;
}

} // namespace

IFirebaseRemoteConfig& FirebaseRemoteConfig::DefaultInstance()
{
    static HeadlessFirebaseRemoteConfig headless;
    const auto& current = RemoteConfigSlot();
    return current ? *current : headless;
}

void FirebaseRemoteConfig::SetDefaultInstance(std::shared_ptr<IFirebaseRemoteConfig> config)
{
    RemoteConfigSlot() = std::move(config);
}

} // namespace Engine
