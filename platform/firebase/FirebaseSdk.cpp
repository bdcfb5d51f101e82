#include "platform/firebase/FirebaseSdk.h"

#include <utility>

namespace Engine
{

namespace
{

class HeadlessFirebaseSdk final : public IFirebaseSdk
{
public:
    void CheckAndFixDependencies(std::function<void(int status)> completion) override
    {
        completion(FirebaseDependencyStatus::Available);
    }
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, int32_t) override {}
    void LogEvent(const std::string&, const std::string&, int64_t) override {}
    void LogEvent(const std::string&, const std::string&, double) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::vector<FirebaseParameter>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetConsent(bool, bool) override {}
};

std::shared_ptr<IFirebaseSdk>& FirebaseSlot()
{
    static std::shared_ptr<IFirebaseSdk> current;
    return current;
}

} // namespace

IFirebaseSdk& FirebaseSdk::Current()
{
    static HeadlessFirebaseSdk headless;
    const auto& current = FirebaseSlot();
    return current ? *current : headless;
}

void FirebaseSdk::SetCurrent(std::shared_ptr<IFirebaseSdk> sdk) { FirebaseSlot() = std::move(sdk); }

} // namespace Engine
