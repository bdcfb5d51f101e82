#include "platform/backend/AuthenticationService.h"

#include <mutex>
#include <utility>

namespace Engine::GameServices
{

namespace
{

// No backend can be reached headless: nobody signs in.
class HeadlessAuthenticationService final : public IAuthenticationService
{
public:
    bool IsAuthorized() const override { return false; }
    std::string AccessToken() const override { return {}; }
    std::optional<std::string> PlayerId() const override { return std::nullopt; }
    std::optional<std::string> PlayerName() const override { return std::nullopt; }
    std::optional<PlayerInfo> CurrentPlayerInfo() const override { return std::nullopt; }
    std::optional<std::string> LastNotificationDate() const override { return std::nullopt; }

    Engine::Task<> SignInAnonymouslyAsync(SignInOptions options) override
    {
        static_cast<void>(options);
        Unreachable();
        co_return;
    }
    Engine::Task<> SignInWithGooglePlayGamesAsync(std::string authCode, SignInOptions options) override
    {
        static_cast<void>(authCode);
        static_cast<void>(options);
        Unreachable();
        co_return;
    }
    Engine::Task<> LinkWithGooglePlayGamesAsync(std::string authCode, LinkOptions options) override
    {
        static_cast<void>(authCode);
        static_cast<void>(options);
        Unreachable();
        co_return;
    }
    void SignOut(bool clearCredentials) override { static_cast<void>(clearCredentials); }
    Engine::Task<PlayerInfo> GetPlayerInfoAsync() override
    {
        Unreachable();
        co_return PlayerInfo{};
    }
    Engine::Task<std::string> UpdatePlayerNameAsync(std::string playerName) override
    {
        static_cast<void>(playerName);
        Unreachable();
        co_return std::string();
    }
    Engine::Task<std::vector<PlayerNotification>> GetNotificationsAsync() override
    {
        Unreachable();
        co_return std::vector<PlayerNotification>{};
    }
    Engine::Task<> DeleteAccountAsync() override
    {
        Unreachable();
        co_return;
    }
    void SwitchProfile(std::string profileName) override { static_cast<void>(profileName); }
    bool SessionTokenExists() const override { return false; }
    void ClearSessionToken() override {}

    Engine::Signal<>& SignedIn() override { return _signedIn; }
    Engine::Signal<>& SignedOut() override { return _signedOut; }
    Engine::Signal<RequestFailedException>& SignInFailed() override { return _signInFailed; }
    Engine::Signal<>& Expired() override { return _expired; }

private:
    [[noreturn]] static void Unreachable()
    {
        throw RequestFailedException(1, "The game backend cannot be reached headless");
    }

    Engine::Signal<> _signedIn;
    Engine::Signal<> _signedOut;
    Engine::Signal<RequestFailedException> _signInFailed;
    Engine::Signal<> _expired;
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

AuthenticationException::AuthenticationException(int errorCode, const std::string& message,
                                                 std::optional<std::vector<PlayerNotification>> notifications)
    : RequestFailedException(errorCode, message), _notifications(std::move(notifications))
{
}

AuthenticationException::~AuthenticationException() = default;

IAuthenticationService& AuthenticationService::Current() { return *CurrentShared(); }

std::shared_ptr<IAuthenticationService> AuthenticationService::CurrentShared()
{
    std::lock_guard guard(AuthenticationServiceLock());
    std::shared_ptr<IAuthenticationService>& current = AuthenticationServiceSlot();
    if (!current)
        current = std::make_shared<HeadlessAuthenticationService>();
    return current;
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
