#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/playgames/PlayGamesSdk.h"

namespace AuthenticationTests
{

// The Play Games plug-in answering at once: each sign-in with the next scripted status (success once the script
// runs out), each access request with a fresh code "<player>:<n>" unless told to fail.
class AnsweringPlayGamesSdk final : public Engine::IPlayGamesSdk
{
public:
    std::deque<Engine::SignInStatus> statuses;
    bool failCodeRequests = false;
    std::string platformPlayer = "gpg-ann";
    std::vector<std::string> journal;

    void Authenticate(std::function<void(Engine::SignInStatus)> callback) override
    {
        journal.push_back("silent sign-in");
        callback(Next());
    }
    void ManuallyAuthenticate(std::function<void(Engine::SignInStatus)> callback) override
    {
        journal.push_back("interactive sign-in");
        callback(Next());
    }
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string)> callback) override
    {
        journal.push_back(forceRefreshToken ? "code (forced)" : "code");
        if (failCodeRequests)
            throw Engine::InvalidOperationException("no code");
        callback(platformPlayer + ":" + std::to_string(++_codes));
    }
    std::string GetUserId() override { return platformPlayer; }
    std::string GetUserDisplayName() override { return "Ann"; }

private:
    Engine::SignInStatus Next()
    {
        if (statuses.empty())
            return Engine::SignInStatus::Success;
        const Engine::SignInStatus status = statuses.front();
        statuses.pop_front();
        return status;
    }
    int _codes = 0;
};

} // namespace AuthenticationTests
