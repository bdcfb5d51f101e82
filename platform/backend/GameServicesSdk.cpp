/*
 * Holds the backend client in use in a mutex-guarded slot, and creates on demand a headless client
 * that only records that it was initialised. Replacing the client also replaces that flag, so a
 * new headless one has to be initialised again.
 */
#include "platform/backend/GameServicesSdk.h"

#include <mutex>
#include <utility>

namespace Engine::GameServices
{

namespace
{

class HeadlessGameServicesSdk final : public IGameServicesSdk
{
public:
    Engine::Task<> InitializeAsync(InitializationOptions options) override
    {
        static_cast<void>(options);
        _initialized = true;
        co_return;
    }
    bool IsInitialized() const override { return _initialized; }

private:
    bool _initialized = false;
};

std::mutex& GameServicesSdkLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<IGameServicesSdk>& GameServicesSdkSlot()
{
    static std::shared_ptr<IGameServicesSdk> current;
    return current;
}

} // namespace

IGameServicesSdk::~IGameServicesSdk() = default;

// The reference stays valid only while something owns the client, so fetch it again after
// SetCurrent.
IGameServicesSdk& GameServicesSdk::Current()
{
    std::lock_guard guard(GameServicesSdkLock());
    std::shared_ptr<IGameServicesSdk>& current = GameServicesSdkSlot();
    if (!current)
        current = std::make_shared<HeadlessGameServicesSdk>();
    return *current;
}

void GameServicesSdk::SetCurrent(std::shared_ptr<IGameServicesSdk> sdk)
{
    // Outlives the guard, so the old client's destructor runs without the lock held.
    std::shared_ptr<IGameServicesSdk> former;
    {
        std::lock_guard guard(GameServicesSdkLock());
        former = std::exchange(GameServicesSdkSlot(), std::move(sdk));
    }
}

} // namespace Engine::GameServices
