#include "platform/backend/AuthenticationService.h"

#include <mutex>
#include <utility>

namespace Engine::GameServices
{

namespace
{

class HeadlessAuthenticationService final : public IAuthenticationService
{
public:
    bool IsAuthorized() const override { return false; }
    std::string AccessToken() const override { return {}; }
};

std::mutex& AuthenticationServiceLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<IAuthenticationService>& AuthenticationServiceSlot()
{
    static std::shared_ptr<IAuthenticationService> current;
    return current;
}

} // namespace

IAuthenticationService::~IAuthenticationService() = default;

IAuthenticationService& AuthenticationService::Current()
{
    std::lock_guard guard(AuthenticationServiceLock());
    std::shared_ptr<IAuthenticationService>& current = AuthenticationServiceSlot();
    if (!current)
        current = std::make_shared<HeadlessAuthenticationService>();
    return *current;
}

void AuthenticationService::SetCurrent(std::shared_ptr<IAuthenticationService> service)
{
    // The former one is released outside the lock.
    std::shared_ptr<IAuthenticationService> former;
    {
        std::lock_guard guard(AuthenticationServiceLock());
        former = std::exchange(AuthenticationServiceSlot(), std::move(service));
    }
}

} // namespace Engine::GameServices
