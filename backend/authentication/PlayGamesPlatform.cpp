#include "backend/authentication/PlayGamesPlatform.h"

#include <utility>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::GameServices::Authentication
{

namespace
{

// No game services headless: the player never signs in.
class HeadlessPlayGamesPlatform final : public IPlayGamesPlatform
{
public:
    Engine::Task<PlayGamesSignInStatus> Authenticate(bool automatic) override
    {
        static_cast<void>(automatic);
        co_return PlayGamesSignInStatus::Canceled;
    }
    Engine::Task<std::string> RequestServerSideAccess(bool forceRefreshToken) override
    {
        static_cast<void>(forceRefreshToken);
        throw Engine::InvalidOperationException("No Play Games sign-in headless");
        co_return std::string();
    }
};

std::shared_ptr<IPlayGamesPlatform>& PlayGamesPlatformSlot()
{
    static std::shared_ptr<IPlayGamesPlatform> current;
    return current;
}

} // namespace

IPlayGamesPlatform::~IPlayGamesPlatform() = default;

IPlayGamesPlatform& PlayGamesPlatform::Current()
{
    std::shared_ptr<IPlayGamesPlatform>& current = PlayGamesPlatformSlot();
    if (!current)
        current = std::make_shared<HeadlessPlayGamesPlatform>();
    return *current;
}

void PlayGamesPlatform::SetCurrent(std::shared_ptr<IPlayGamesPlatform> platform)
{
    PlayGamesPlatformSlot() = std::move(platform);
}

} // namespace Vesk::GameServices::Authentication
