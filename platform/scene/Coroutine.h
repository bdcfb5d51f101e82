#pragma once

// Routines that run across frames on a MonoBehaviour: the generator type IEnumerator, the things a
// routine can yield, and the Coroutine handle that StartCoroutine answers.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/object/Object.h"

namespace Engine
{

class MonoBehaviour;
class Coroutine;
class CoroutineRunner;
struct IEnumeratorPromise;

/// A wait whose end the routine decides itself: asked at the yield, then once per frame, until keepWaiting answers
/// false (a wait that is over at the yield lets the routine go on at once).
class CustomYieldInstruction
{
public:
    virtual ~CustomYieldInstruction() = default;
    /// True while the routine that yielded this must stay suspended.
    virtual bool keepWaiting() = 0;
};

/// Resume after this many seconds of scaled game time (held while the time scale is 0).
struct WaitForSeconds
{
    /// Seconds of game time to wait.
    float seconds = 0.0f;
    /// A wait of `s` scaled seconds.
    explicit WaitForSeconds(float s) : seconds(s) {}
};

/// Resume after this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime
{
    /// Seconds of real time to wait.
    float seconds = 0.0f;
    /// A wait of `s` real seconds.
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};

/// Resume at the end of the current frame, after drawing (the next frame's end when yielded there).
struct WaitForEndOfFrame
{
};

/// Resume once the predicate answers true; polled once per frame, starting with the next frame.
struct WaitUntil
{
    /// The condition polled each frame.
    std::function<bool()> predicate;
    /// Waits until `p` answers true.
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};

/// Resume once the predicate answers false; polled once per frame, starting with the next frame.
struct WaitWhile
{
    /// The condition polled each frame.
    std::function<bool()> predicate;
    /// Waits while `p` answers true.
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

/// The generator type of routines: `IEnumerator Blink() { co_yield WaitForSeconds(1); ... }`.
/// Lazy: nothing runs until StartCoroutine (or an enclosing routine that yields it) resumes it.
/// Move-only; destroying it destroys the suspended body and its locals.
class IEnumerator
{
public:
    using promise_type = IEnumeratorPromise;
    using Handle = std::coroutine_handle<IEnumeratorPromise>;

    /// An empty routine (yielding it continues at once).
    IEnumerator() = default;
    /// Takes over a routine.
    IEnumerator(IEnumerator&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    /// Takes over a routine, destroying the one held.
    IEnumerator& operator=(IEnumerator&& other) noexcept;
    IEnumerator(const IEnumerator&) = delete;
    IEnumerator& operator=(const IEnumerator&) = delete;
    /// Destroys the body if one is held.
    ~IEnumerator();

    /// True when a body is held.
    bool IsValid() const { return static_cast<bool>(_handle); }
    /// True when the body has run to its end (or none is held).
    bool IsDone() const { return !_handle || _handle.done(); }

private:
    friend struct IEnumeratorPromise;
    friend class CoroutineRunner;
    explicit IEnumerator(Handle handle) : _handle(handle) {}
    Handle _handle;
};

namespace Detail
{
/// What a routine is suspended on.
enum class YieldKind : uint8_t
{
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    EndOfFrame,
    Until,
    While,
    Custom,
    Nested,
    Routine,
};
} // namespace Detail

/// The promise of IEnumerator: records what the body yielded. Only the runner reads it.
struct IEnumeratorPromise
{
    /// What the last yield asked for.
    Detail::YieldKind kind = Detail::YieldKind::None;
    /// Seconds of a timed wait.
    double seconds = 0.0;
    /// Condition of WaitUntil / WaitWhile.
    std::function<bool()> predicate;
    /// A custom wait.
    std::shared_ptr<CustomYieldInstruction> custom;
    /// A nested routine that runs to completion before this one goes on.
    IEnumerator nested;
    /// Another started routine this one waits for.
    std::shared_ptr<Coroutine> routine;
    /// The routine that yielded this one, when nested.
    std::coroutine_handle<IEnumeratorPromise> parent;
    /// An exception the body let escape.
    std::exception_ptr error;

    /// The routine object of this body.
    IEnumerator get_return_object() { return IEnumerator(IEnumerator::Handle::from_promise(*this)); }
    /// Lazy start.
    std::suspend_always initial_suspend() noexcept { return {}; }
    /// Keeps the finished frame for the runner to inspect.
    std::suspend_always final_suspend() noexcept { return {}; }
    /// End of the body.
    void return_void() {}
    /// Keeps the escaping exception for the runner to log.
    void unhandled_exception() { error = std::current_exception(); }

    /// `co_yield nullptr`: resume in the next frame.
    std::suspend_always yield_value(std::nullptr_t);
    /// Resume after scaled seconds.
    std::suspend_always yield_value(WaitForSeconds wait);
    /// Resume after real seconds.
    std::suspend_always yield_value(WaitForSecondsRealtime wait);
    /// Resume at the end of the frame.
    std::suspend_always yield_value(WaitForEndOfFrame wait);
    /// Resume once the predicate holds.
    std::suspend_always yield_value(WaitUntil wait);
    /// Resume once the predicate fails.
    std::suspend_always yield_value(WaitWhile wait);
    /// Run a nested routine to its end first (it starts at once, inside this step).
    std::suspend_always yield_value(IEnumerator inner);
    /// Wait for another started routine to end.
    std::suspend_always yield_value(std::shared_ptr<Coroutine> routine);
    /// A custom wait, asked at once and then every frame.
    std::suspend_always yield_value(std::shared_ptr<CustomYieldInstruction> wait);
    /// A custom wait of a derived type (async operations, own waits).
    template <class T, std::enable_if_t<std::is_base_of_v<CustomYieldInstruction, T>, int> = 0>
    std::suspend_always yield_value(std::shared_ptr<T> wait)
    {
        return yield_value(std::static_pointer_cast<CustomYieldInstruction>(std::move(wait)));
    }

    /// Routines yield; they never co_await.
    template <class U> void await_transform(U&&) = delete;
};

/// A started routine, answered by StartCoroutine and taken by StopCoroutine. Owned by the runner while
/// it runs; holding it after the end is harmless.
class Coroutine
{
public:
    Coroutine() = default;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    /// True until the routine ends, is stopped or its owner goes away.
    bool IsRunning() const { return !_finished; }
    /// The behaviour that runs it (null once ended).
    MonoBehaviour* Owner() const { return _owner; }

private:
    friend class CoroutineRunner;
    friend class MonoBehaviour;

    IEnumerator _routine;
    IEnumerator::Handle _top;
    MonoBehaviour* _owner = nullptr;
    double _until = 0.0;
    int _readyFrame = 0;
    // Position in the owner's routine list (-1: not listed).
    int _ownerSlot = -1;
    Detail::YieldKind _waitKind = Detail::YieldKind::None;
    bool _finished = false;
    bool _resuming = false;
    bool _stopRequested = false;
};

} // namespace Engine
