#pragma once

// The waits of one frame loop, kept by when they are due: waits for a frame in min-heaps by due frame, waits
// for a time in min-heaps by due time (scaled and real), and predicate waits in a list polled every frame.
// A frame touches only the waits that are due, plus the predicate waits. Main thread only.

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/FrameScheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Engine
{

/// The queued waits of a frame scheduler, which runs each stage of each frame through RunStage.
///
/// Waits due at the same stage of the same frame resume in the order they were made, whatever their kind.
/// Update-stage waits are due in the next frame at the earliest; end-of-frame waits at the end of the current
/// frame when made before its end-of-frame stage ran, else at the end of the next frame. A wait made while a
/// stage runs is never due in that same run. A cancelled wait's task is canceled inside the token's Cancel;
/// its entry is dropped later, when it would have been due (or at the next poll).
class FrameWaitQueue
{
public:
    /// Waits on the frame count and times of `clock` (which outlives the queue).
    explicit FrameWaitQueue(const IFrameScheduler& clock) noexcept : _clock(clock) {}
    /// Drops the waits still queued (see Clear).
    ~FrameWaitQueue();
    FrameWaitQueue(const FrameWaitQueue&) = delete;
    FrameWaitQueue& operator=(const FrameWaitQueue&) = delete;

    /// Calls `resume` once, at `stage`, the first time `isReady` answers true; polled once per frame from the
    /// first frame the wait can be due at (IFrameScheduler::Schedule). An empty `isReady` means "ready at the
    /// first poll". An exception from either is logged and drops the wait.
    void Schedule(FrameStage stage, std::function<bool()> isReady, std::function<void()> resume);

    /// A task completing at `stage` of frame `dueFrame`, or of the first frame the wait can be due at when
    /// that is later.
    Task<> WaitForFrame(FrameStage stage, int dueFrame, CancellationToken token);
    /// A task completing at the Update stage of the first later frame at which the scaled time (or, with
    /// `unscaled`, the real time) has reached `dueTime`.
    Task<> WaitForTime(double dueTime, bool unscaled, CancellationToken token);
    /// A task completing at the Update stage of the first later frame at which `predicate` answers true; an
    /// exception from the predicate fails the task.
    Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token);

    /// Runs `stage` of the current frame: resumes the waits due, in the order they were made, polling the
    /// predicate waits in that same order. Does nothing when called again from inside itself.
    void RunStage(FrameStage stage);

    /// Waits still queued.
    int Count() const noexcept { return _live; }
    /// Drops every queued wait: their tasks can never complete, which frees the frames waiting on them. Waits
    /// made while those frames go are dropped too.
    void Clear();

private:
    // Where a wait's entry is.
    enum class Place : std::uint8_t
    {
        FrameHeap,
        ScaledTimeHeap,
        UnscaledTimeHeap,
        Polled,
    };
    static constexpr int HeapCount = 3;

    // A wait: a task to complete (the task library's waits) or callables to run (Schedule).
    struct Record
    {
        std::optional<TaskCompletionSource<>> Source;
        CancellationToken Token;
        CancellationTokenRegistration Registration;
        std::function<bool()> IsReady;
        std::function<void()> Resume;
        int FirstPollFrame = 0;
        // Bumped when the record is freed, so that entries and token callbacks naming it go stale.
        std::uint32_t Generation = 0;
        FrameStage Stage = FrameStage::Update;
        Place Where = Place::Polled;
        bool Live = false;
    };
    // What a freed record held, to act on once no reference into the records is left.
    struct Taken
    {
        std::optional<TaskCompletionSource<>> Source;
        CancellationToken Token;
        CancellationTokenRegistration Registration;
        std::function<bool()> IsReady;
        std::function<void()> Resume;
    };
    // A wait's place in a heap or in the polled list.
    struct Entry
    {
        double Due;
        std::uint64_t Sequence;
        std::uint32_t Slot;
        std::uint32_t Generation;
    };
    struct StageWaits
    {
        std::vector<Entry> Heaps[HeapCount];
        // Entries of cancelled waits still in each heap.
        std::size_t Stale[HeapCount] = {};
        // In the order the waits were made.
        std::vector<Entry> Polled;
        // Polled waits made while the stage runs, appended after it.
        std::vector<Entry> PolledAdded;
        // The entries due in the current run.
        std::vector<Entry> Due;
        bool Running = false;
    };

    int FirstFrame(FrameStage stage) const;
    std::uint32_t NewRecord(FrameStage stage, Place where, int firstPollFrame);
    Task<> AddTaskWait(FrameStage stage, Place where, int firstPollFrame, double due, CancellationToken token,
                       std::function<bool()> predicate);
    bool IsCurrent(const Entry& entry) const noexcept;
    Taken Take(std::uint32_t slot);
    void Cancel(std::uint32_t slot, std::uint32_t generation);
    void CollectDue(StageWaits& waits, int frame);
    void ResumeDue(const Entry& entry);
    bool Poll(const Entry& entry, int frame);

    const IFrameScheduler& _clock;
    StageWaits _stages[2];
    std::vector<Record> _records;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Entry> _deferred;
    std::uint64_t _nextSequence = 0;
    int _live = 0;
    // The last frame whose end-of-frame stage has run.
    int _endOfFrameRan = 0;
};

} // namespace Engine
