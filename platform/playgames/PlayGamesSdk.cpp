/*
 * Hands out the sign-in plug-in held in one shared slot, or a fallback without a user while that
 * slot is empty.
 */
#include "platform/playgames/PlayGamesSdk.h"

#include <utility>

namespace Engine
{

namespace
{

class HeadlessPlayGamesSdk final : public IPlayGamesSdk
{
public:
    // The callback runs before this call returns, so the caller must have its state ready
    // beforehand.
    void Authenticate(std::function<void(SignInStatus)> callback) override { callback(SignInStatus::InternalError); }
    void ManuallyAuthenticate(std::function<void(SignInStatus)> callback) override
    {
        callback(SignInStatus::InternalError);
    }
    void RequestServerSideAccess(bool, std::function<void(std::string)> callback) override { callback(std::string()); }
    std::string GetUserId() override { return {}; }
    std::string GetUserDisplayName() override { return {}; }
};

std::shared_ptr<IPlayGamesSdk>& PlayGamesSlot()
{
    static std::shared_ptr<IPlayGamesSdk> current;
    return current;
}

} // namespace

IPlayGamesSdk& PlayGamesSdk::Current()
{
    static HeadlessPlayGamesSdk headless;
    const auto& current = PlayGamesSlot();
    // The slot may hold the last owner, so don't keep this reference across SetCurrent.
    return current ? *current : headless;
}

void PlayGamesSdk::SetCurrent(std::shared_ptr<IPlayGamesSdk> sdk) { PlayGamesSlot() = std::move(sdk); }

} // namespace Engine
