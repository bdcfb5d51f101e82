#include "platform/firebase/FirebaseMessaging.h"

#include <utility>

#include "platform/tasks/TaskCompletionSource.h"

namespace Engine
{

namespace
{

class HeadlessFirebaseMessaging final : public IFirebaseMessaging
{
public:
    void AddMessageReceivedListener(const MessageCallback&) override {}
    void RemoveMessageReceivedListener(const MessageCallback&) override {}
    void AddTokenReceivedListener(const TokenCallback&) override {}
    void RemoveTokenReceivedListener(const TokenCallback&) override {}
    Task<> RequestPermissionAsync() override
    {
        TaskCompletionSource<void> done;
        done.TrySetResult();
        return done.Task();
    }
    Task<std::string> GetTokenAsync() override
    {
        TaskCompletionSource<std::string> token;
        token.TrySetResult(std::string());
        return token.Task();
    }
};

std::shared_ptr<IFirebaseMessaging>& MessagingSlot()
{
    static std::shared_ptr<IFirebaseMessaging> current;
    return current;
}

} // namespace

IFirebaseMessaging& FirebaseMessaging::Current()
{
    static HeadlessFirebaseMessaging headless;
    const auto& current = MessagingSlot();
    return current ? *current : headless;
}

void FirebaseMessaging::SetCurrent(std::shared_ptr<IFirebaseMessaging> messaging)
{
    MessagingSlot() = std::move(messaging);
}

} // namespace Engine
