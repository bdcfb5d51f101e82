#pragma once

#include <coroutine>
#include <functional>
#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/Coroutine.h"

namespace Engine
{

/// A scene load or unload that completes on a later frame. Yield it from a routine, co_await it from a
/// task, or listen with OnCompleted.
class AsyncOperation : public CustomYieldInstruction, public std::enable_shared_from_this<AsyncOperation>
{
public:
    /// True once the operation has completed.
    bool isDone() const { return _done; }
    /// 0 while waiting, 0.9 while held by allowSceneActivation, 1 when done.
    float progress() const { return _progress; }
    /// Whether a load may finish (a held load waits at 0.9 until this turns true).
    bool allowSceneActivation() const { return _allowSceneActivation; }
    /// Holds (false) or releases (true) a load.
    void SetAllowSceneActivation(bool value) { _allowSceneActivation = value; }
    /// Priority hint; kept, not used.
    int priority() const { return _priority; }
    /// Sets the priority hint.
    void SetPriority(int value) { _priority = value; }

    /// Calls `callback` when the operation completes (at once when it has).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    /// Keeps a yielding routine waiting until done.
    bool keepWaiting() override { return !_done; }

    /// Awaiter for task coroutines: resumes the awaiting coroutine inside the completing call.
    struct Awaiter
    {
        /// The awaited operation.
        Ptr<AsyncOperation> operation;
        /// Ready when already done.
        bool await_ready() const noexcept { return operation->isDone(); }
        /// Resumes `awaiting` when the operation completes.
        void await_suspend(std::coroutine_handle<> awaiting) const
        {
            operation->OnCompleted([awaiting](AsyncOperation&) { awaiting.resume(); });
        }
        /// Nothing to hand back.
        void await_resume() const noexcept {}
    };

    /// Marks done, progress 1, and runs the completion callbacks (engine use).
    void Complete();
    /// Sets the progress shown while waiting (engine use).
    void SetProgress(float value) { _progress = value; }

private:
    std::vector<std::function<void(AsyncOperation&)>> _callbacks;
    float _progress = 0.0f;
    int _priority = 0;
    bool _done = false;
    bool _allowSceneActivation = true;
};

/// `co_await operation` from a task coroutine.
inline AsyncOperation::Awaiter operator co_await(const Ptr<AsyncOperation>& operation) { return {operation}; }

} // namespace Engine
