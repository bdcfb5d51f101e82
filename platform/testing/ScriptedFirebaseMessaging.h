/*
 * Stands in for push messaging with public switches and signals that a test sets or raises
 * directly. Listeners are kept in the two signals, and the asynchronous requests return tasks that
 * are already completed, so no frame has to pass.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/firebase/FirebaseMessaging.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Engine
{

/// A scripted push messaging for tests: subscribing, the permission request or the token request may throw; tests
/// deliver messages and tokens through its events.
class ScriptedFirebaseMessaging final : public IFirebaseMessaging
{
public:
    bool SubscribeThrows = false;
    bool PermissionThrows = false;
    bool TokenThrows = false;
    std::string Token = "token-1";

    void AddMessageReceivedListener(const MessageCallback& callback) override
    {
        // Thrown from the call itself, before the listener is added. Token listeners are not
        // affected by this switch.
        if (SubscribeThrows)
            throw std::runtime_error("messaging unavailable");
        Messages.AddListener(callback);
    }
    void RemoveMessageReceivedListener(const MessageCallback& callback) override { Messages.RemoveListener(callback); }
    void AddTokenReceivedListener(const TokenCallback& callback) override { Tokens.AddListener(callback); }
    void RemoveTokenReceivedListener(const TokenCallback& callback) override { Tokens.RemoveListener(callback); }
    Task<> RequestPermissionAsync() override
    {
        // A refusal is stored in the task, so the caller meets it when awaiting and not when
        // calling.
        TaskCompletionSource<void> done;
        if (PermissionThrows)
            done.TrySetException(std::runtime_error("permission refused by the system"));
        else
            done.TrySetResult();
        return done.Task();
    }
    Task<std::string> GetTokenAsync() override
    {
        TaskCompletionSource<std::string> token;
        if (TokenThrows)
            token.TrySetException(std::runtime_error("no token"));
        else
            token.TrySetResult(Token);
        // Holds the Token as it was at the time of the call; changing it later affects only later
        // requests, and Tokens is not raised here.
        return token.Task();
    }

    Signal<std::optional<FirebaseMessage>> Messages;
    Signal<std::string> Tokens;
};

} // namespace Engine
