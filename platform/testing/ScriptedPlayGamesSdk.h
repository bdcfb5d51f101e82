#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/playgames/PlayGamesSdk.h"

namespace Engine
{

/// A scripted Play Games plug-in for tests: sign-ins and access requests are held until answered (AnswerSignIn,
/// AnswerAccess); each access answer is a fresh one-time code. The calls are written to a journal.
class ScriptedPlayGamesSdk final : public IPlayGamesSdk
{
public:
    std::string UserId = "player-id";
    std::string DisplayName = "Player";

    void Authenticate(std::function<void(SignInStatus)> callback) override
    {
        Journal.push_back("Authenticate");
        _signIn = std::move(callback);
    }
    void ManuallyAuthenticate(std::function<void(SignInStatus)> callback) override
    {
        Journal.push_back("ManuallyAuthenticate");
        _signIn = std::move(callback);
    }
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string)> callback) override
    {
        Journal.push_back(forceRefreshToken ? "RequestServerSideAccess force" : "RequestServerSideAccess");
        _access.push_back(std::move(callback));
    }
    std::string GetUserId() override { return UserId; }
    std::string GetUserDisplayName() override { return DisplayName; }

    /// True while a sign-in waits for its answer.
    bool SignInPending() const { return static_cast<bool>(_signIn); }
    /// Answers the pending sign-in, once.
    void AnswerSignIn(SignInStatus status)
    {
        if (auto callback = std::exchange(_signIn, nullptr))
            callback(status);
    }
    /// Answers the oldest access request with "code-N" (N counting from 1).
    void AnswerAccess()
    {
        if (_access.empty())
            return;
        auto callback = std::move(_access.front());
        _access.erase(_access.begin());
        callback("code-" + std::to_string(++_codes));
    }

    std::vector<std::string> Journal;

private:
    std::function<void(SignInStatus)> _signIn;
    std::vector<std::function<void(std::string)>> _access;
    int _codes = 0;
};

} // namespace Engine
