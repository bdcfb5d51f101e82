/*
 * Holds the player session in use behind a mutex. When the slot is empty, the next request builds
 * a local session over the shared local backend and keeps it, so setting null leads to a new
 * session, not the former one. The exception type here adds the player's notifications to a failed
 * request.
 */
#include "platform/backend/AuthenticationService.h"

#include <mutex>
#include <utility>

#include "platform/backend/LocalAuthenticationService.h"
#include "platform/backend/LocalGameBackend.h"

namespace Engine::GameServices
{

namespace
{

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

AuthenticationException::AuthenticationException(int errorCode, const std::string& message,
                                                 std::optional<std::vector<PlayerNotification>> notifications)
    : RequestFailedException(errorCode, message), _notifications(std::move(notifications))
{
}

AuthenticationException::~AuthenticationException() = default;

// The shared pointer ends with this call, so the reference lasts only while the slot or another
// holder keeps the service.
IAuthenticationService& AuthenticationService::Current() { return *CurrentShared(); }

std::shared_ptr<IAuthenticationService> AuthenticationService::CurrentShared()
{
    std::lock_guard guard(AuthenticationServiceLock());
    std::shared_ptr<IAuthenticationService>& current = AuthenticationServiceSlot();
    // Built under the lock so that two first requests get the same session. The mutex is not
    // recursive, so the construction must not ask for the current service.
    if (!current)
        current = std::make_shared<LocalAuthenticationService>(LocalGameBackend::Shared());
    return current;
}

void AuthenticationService::SetCurrent(std::shared_ptr<IAuthenticationService> service)
{
    // The former one is released outside the lock.
    std::shared_ptr<IAuthenticationService> former;
    {
        std::lock_guard guard(AuthenticationServiceLock());
        // Destroying a service under the lock would deadlock if its destructor asked for the
        // current one.
        former = std::exchange(AuthenticationServiceSlot(), std::move(service));
    }
}

} // namespace Engine::GameServices
