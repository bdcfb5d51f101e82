#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "backend/authentication/PlayGamesPlatform.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/FrameWaits.h"

namespace AuthenticationTests
{

using Vesk::GameServices::Authentication::PlayGamesSignInStatus;

// The platform's game services: answers each sign-in with the next scripted status (success once the script
// runs out), after `delayFrames`; hands out fresh codes "<player>:<n>" unless told to fail.
class ScriptedPlayGamesPlatform final : public Vesk::GameServices::Authentication::IPlayGamesPlatform
{
public:
    std::deque<PlayGamesSignInStatus> statuses;
    int delayFrames = 0;
    bool failCodeRequests = false;
    std::string platformPlayer = "gpg-ann";
    std::vector<std::string> journal;

    Engine::Task<PlayGamesSignInStatus> Authenticate(bool automatic) override
    {
        journal.push_back(automatic ? "silent sign-in" : "interactive sign-in");
        PlayGamesSignInStatus status = PlayGamesSignInStatus::Success;
        if (!statuses.empty())
        {
            status = statuses.front();
            statuses.pop_front();
        }
        if (delayFrames > 0)
            co_await Engine::Tasks::DelayFrame(delayFrames);
        co_return status;
    }
    Engine::Task<std::string> RequestServerSideAccess(bool forceRefreshToken) override
    {
        journal.push_back(forceRefreshToken ? "code (forced)" : "code");
        if (failCodeRequests)
            throw Engine::InvalidOperationException("no code");
        co_return platformPlayer + ":" + std::to_string(++_codes);
    }

private:
    int _codes = 0;
};

} // namespace AuthenticationTests
