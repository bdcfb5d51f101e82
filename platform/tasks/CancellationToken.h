#pragma once

// Cooperative cancellation: a source that cancels once, the tokens it hands out, and registrations of
// callbacks on a token. Main thread only. Copies of a source or token share the same cancellation.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

namespace TaskDetail
{
class CancellationState;
}

/// A callback registered on a token. Dropping it keeps the callback registered; Dispose() removes it.
class CancellationTokenRegistration
{
public:
    /// An empty registration (Dispose() does nothing).
    CancellationTokenRegistration() = default;
    /// Unregisters the callback; no effect once it has run or was disposed.
    void Dispose();

private:
    CancellationTokenRegistration(std::weak_ptr<TaskDetail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id)
    {
    }

    // Weak: a registration never keeps a source alive (no cycles through callbacks).
    std::weak_ptr<TaskDetail::CancellationState> _state;
    std::uint64_t _id = 0;

    friend class CancellationToken;
};

/// Tells work that it should stop. A default-made token is None: it is never cancelled.
class CancellationToken
{
public:
    /// The token that is never cancelled.
    CancellationToken() = default;
    /// The token that is never cancelled.
    static CancellationToken None() { return {}; }

    /// True once its source was cancelled.
    bool IsCancellationRequested() const;
    /// False for None, which can never be cancelled.
    bool CanBeCanceled() const { return _state != nullptr; }
    /// Calls `callback` when the token is cancelled (at once when it already is), in registration order.
    /// On None the callback never runs and the registration is empty.
    CancellationTokenRegistration Register(std::function<void()> callback) const;
    /// Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    /// True when both come from the same source (or both are None).
    friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept
    {
        return a._state == b._state;
    }

private:
    explicit CancellationToken(std::shared_ptr<TaskDetail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<TaskDetail::CancellationState> _state;

    friend class CancellationTokenSource;
};

/// Cancels once; every token it handed out then reports cancellation and runs its callbacks.
class CancellationTokenSource
{
public:
    /// A new source, not cancelled.
    CancellationTokenSource();

    /// Requests cancellation: runs the registered callbacks inside this call, in registration order.
    /// A second call does nothing. When callbacks throw, all still run and the first exception is
    /// rethrown afterwards. Throws ObjectDisposedException after Dispose().
    void Cancel();
    /// True once Cancel() was called (or a linked token was cancelled).
    bool IsCancellationRequested() const;
    /// A token that observes this source.
    CancellationToken Token() const;
    /// Releases the links to parent tokens; a later Cancel() throws ObjectDisposedException.
    void Dispose();

    /// A source that is cancelled when either `first` or `second` is (at once if one already is).
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first,
                                                           const CancellationToken& second);
    /// A source that is cancelled when any of `tokens` is.
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

private:
    std::shared_ptr<TaskDetail::CancellationState> _state;
};

} // namespace Engine
