#include "platform/tasks/FrameWaitQueue.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Engine
{
namespace
{

// Heaps keep the earliest due (then the earliest made) on top.
struct LaterFirst
{
    template <class E> bool operator()(const E& a, const E& b) const noexcept
    {
        return a.Due != b.Due ? a.Due > b.Due : a.Sequence > b.Sequence;
    }
};

// Below this many cancelled entries a heap is not worth compacting.
constexpr std::size_t MinStaleToCompact = 64;

std::exception_ptr Canceled() { return std::make_exception_ptr(OperationCanceledException()); }

void LogException(const std::exception_ptr& exception) { ENGINE_LOG_EXCEPTION(DescribeException(exception)); }

// Room for one more entry, made before a record goes live so that adding the entry cannot fail after it.
template <class E> void ReserveOneMore(std::vector<E>& list)
{
    if (list.size() == list.capacity())
        list.reserve(std::max<std::size_t>(16, list.capacity() * 2));
}

} // namespace

FrameWaitQueue::~FrameWaitQueue() { Clear(); }

int FrameWaitQueue::FirstFrame(FrameStage stage) const
{
    const int frame = _clock.FrameCount();
    if (stage == FrameStage::EndOfFrame && _endOfFrameRan < frame)
        return frame;
    return frame + 1;
}

std::uint32_t FrameWaitQueue::NewRecord(FrameStage stage, Place where, int firstPollFrame)
{
    std::uint32_t slot;
    if (!_freeSlots.empty())
    {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    else
    {
        slot = static_cast<std::uint32_t>(_records.size());
        _records.emplace_back();
        // Freeing a record then never allocates (it runs amid completions).
        if (_freeSlots.capacity() < _records.capacity())
            _freeSlots.reserve(_records.capacity());
    }
    Record& record = _records[slot];
    record.FirstPollFrame = firstPollFrame;
    record.Stage = stage;
    record.Where = where;
    record.Live = true;
    ++_live;
    return slot;
}

void FrameWaitQueue::Schedule(FrameStage stage, std::function<bool()> isReady, std::function<void()> resume)
{
    StageWaits& waits = _stages[static_cast<int>(stage)];
    std::vector<Entry>& list = waits.Running ? waits.PolledAdded : waits.Polled;
    ReserveOneMore(list);
    const std::uint32_t slot = NewRecord(stage, Place::Polled, FirstFrame(stage));
    Record& record = _records[slot];
    record.IsReady = std::move(isReady);
    record.Resume = std::move(resume);
    list.push_back(Entry{0.0, _nextSequence++, slot, record.Generation});
}

Task<> FrameWaitQueue::AddTaskWait(FrameStage stage, Place where, int firstPollFrame, double due,
                                   CancellationToken token, std::function<bool()> predicate)
{
    if (token.IsCancellationRequested())
        return Task<>::FromException(Canceled());

    TaskCompletionSource<> source;
    Task<> task = source.Task();
    StageWaits& waits = _stages[static_cast<int>(stage)];
    std::vector<Entry>* list = nullptr;
    if (where == Place::Polled)
        list = waits.Running ? &waits.PolledAdded : &waits.Polled;
    else
        list = &waits.Heaps[static_cast<int>(where)];
    ReserveOneMore(*list);
    const std::uint32_t slot = NewRecord(stage, where, firstPollFrame);
    Record& record = _records[slot];
    record.Source.emplace(source);
    record.IsReady = std::move(predicate);
    const std::uint32_t generation = record.Generation;
    list->push_back(Entry{due, _nextSequence++, slot, generation});
    if (where != Place::Polled)
        std::push_heap(list->begin(), list->end(), LaterFirst{});
    if (token.CanBeCanceled())
    {
        try
        {
            CancellationTokenRegistration registration =
                token.Register([this, slot, generation] { Cancel(slot, generation); });
            _records[slot].Registration = std::move(registration);
            _records[slot].Token = std::move(token);
        }
        catch (...)
        {
            // The entry left behind is stale: it is skipped when it comes up.
            Take(slot);
            throw;
        }
    }
    return task;
}

Task<> FrameWaitQueue::WaitForFrame(FrameStage stage, int dueFrame, CancellationToken token)
{
    const int frame = std::max(dueFrame, FirstFrame(stage));
    return AddTaskWait(stage, Place::FrameHeap, frame, frame, std::move(token), {});
}

Task<> FrameWaitQueue::WaitForTime(double dueTime, bool unscaled, CancellationToken token)
{
    return AddTaskWait(FrameStage::Update, unscaled ? Place::UnscaledTimeHeap : Place::ScaledTimeHeap,
                       FirstFrame(FrameStage::Update), dueTime, std::move(token), {});
}

Task<> FrameWaitQueue::WaitUntil(std::function<bool()> predicate, CancellationToken token)
{
    return AddTaskWait(FrameStage::Update, Place::Polled, FirstFrame(FrameStage::Update), 0.0, std::move(token),
                       std::move(predicate));
}

bool FrameWaitQueue::IsCurrent(const Entry& entry) const noexcept
{
    const Record& record = _records[entry.Slot];
    return record.Live && record.Generation == entry.Generation;
}

FrameWaitQueue::Taken FrameWaitQueue::Take(std::uint32_t slot)
{
    Record& record = _records[slot];
    Taken taken{std::move(record.Source), std::move(record.Token), std::move(record.Registration),
                std::move(record.IsReady), std::move(record.Resume)};
    record.Source.reset();
    record.Token = {};
    record.Registration = {};
    record.IsReady = nullptr;
    record.Resume = nullptr;
    record.Live = false;
    ++record.Generation;
    --_live;
    _freeSlots.push_back(slot);
    return taken;
}

void FrameWaitQueue::Cancel(std::uint32_t slot, std::uint32_t generation)
{
    if (slot >= _records.size() || !_records[slot].Live || _records[slot].Generation != generation)
        return;
    const Record& record = _records[slot];
    StageWaits& waits = _stages[static_cast<int>(record.Stage)];
    const Place where = record.Where;
    // The token is running its callbacks: the registration goes with them.
    Taken taken = Take(slot);
    if (where != Place::Polled)
    {
        // Lazy removal: the entry is skipped when it comes up, unless enough pile up to be worth a pass.
        const int heap = static_cast<int>(where);
        std::vector<Entry>& entries = waits.Heaps[heap];
        if (++waits.Stale[heap] >= MinStaleToCompact && waits.Stale[heap] * 2 > entries.size())
        {
            std::erase_if(entries, [this](const Entry& entry) { return !IsCurrent(entry); });
            std::make_heap(entries.begin(), entries.end(), LaterFirst{});
            waits.Stale[heap] = 0;
        }
    }
    taken.Source->TrySetException(Canceled());
}

void FrameWaitQueue::CollectDue(StageWaits& waits, int frame)
{
    const double now[HeapCount] = {static_cast<double>(frame), _clock.Time(), _clock.UnscaledTime()};
    waits.Due.clear();
    for (int heap = 0; heap < HeapCount; ++heap)
    {
        std::vector<Entry>& entries = waits.Heaps[heap];
        _deferred.clear();
        while (!entries.empty() && entries.front().Due <= now[heap])
        {
            std::pop_heap(entries.begin(), entries.end(), LaterFirst{});
            const Entry entry = entries.back();
            entries.pop_back();
            if (!IsCurrent(entry))
                waits.Stale[heap] -= waits.Stale[heap] > 0 ? 1 : 0;
            else if (_records[entry.Slot].FirstPollFrame > frame)
                _deferred.push_back(entry); // a time already reached by a wait made this frame: next frame
            else
                waits.Due.push_back(entry);
        }
        for (const Entry& entry : _deferred)
        {
            entries.push_back(entry);
            std::push_heap(entries.begin(), entries.end(), LaterFirst{});
        }
    }
    std::sort(waits.Due.begin(), waits.Due.end(),
              [](const Entry& a, const Entry& b) { return a.Sequence < b.Sequence; });
}

void FrameWaitQueue::RunStage(FrameStage stage)
{
    StageWaits& waits = _stages[static_cast<int>(stage)];
    if (waits.Running)
        return;
    const int frame = _clock.FrameCount();
    if (stage == FrameStage::EndOfFrame)
        _endOfFrameRan = frame;
    CollectDue(waits, frame);
    if (waits.Due.empty() && waits.Polled.empty())
        return;

    waits.Running = true;
    // One pass over both, in the order the waits were made. Nothing adds to Polled or Due meanwhile (waits
    // made now go to PolledAdded or a heap), so indexes stay good while resumed code runs.
    const std::size_t polledCount = waits.Polled.size();
    std::size_t polled = 0;
    std::size_t kept = 0;
    std::size_t due = 0;
    while (polled < polledCount || due < waits.Due.size())
    {
        if (polled < polledCount &&
            (due == waits.Due.size() || waits.Polled[polled].Sequence < waits.Due[due].Sequence))
        {
            const Entry entry = waits.Polled[polled++];
            if (Poll(entry, frame))
                waits.Polled[kept++] = entry;
        }
        else
        {
            ResumeDue(waits.Due[due++]);
        }
    }
    waits.Polled.resize(kept);
    waits.Polled.insert(waits.Polled.end(), waits.PolledAdded.begin(), waits.PolledAdded.end());
    waits.PolledAdded.clear();
    waits.Due.clear();
    waits.Running = false;
}

void FrameWaitQueue::ResumeDue(const Entry& entry)
{
    if (!IsCurrent(entry))
        return;
    Taken taken = Take(entry.Slot);
    taken.Registration.Dispose();
    if (taken.Token.IsCancellationRequested())
        taken.Source->TrySetException(Canceled());
    else
        taken.Source->TrySetResult();
}

bool FrameWaitQueue::Poll(const Entry& entry, int frame)
{
    if (!IsCurrent(entry))
        return false;
    Record& record = _records[entry.Slot];
    if (record.FirstPollFrame > frame)
        return true;
    const bool isTaskWait = record.Source.has_value();
    if (isTaskWait && record.Token.IsCancellationRequested())
    {
        Taken taken = Take(entry.Slot);
        taken.Registration.Dispose();
        taken.Source->TrySetException(Canceled());
        return false;
    }

    // Moved out while it runs: it may make or cancel waits, which moves or frees the records.
    std::function<bool()> isReady = std::move(record.IsReady);
    record.IsReady = nullptr;
    bool ready = true;
    std::exception_ptr failure;
    try
    {
        if (isReady)
            ready = isReady();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!IsCurrent(entry))
        return false; // cancelled or cleared by the predicate itself
    if (!failure && !ready)
    {
        _records[entry.Slot].IsReady = std::move(isReady);
        return true;
    }

    Taken taken = Take(entry.Slot);
    taken.Registration.Dispose();
    if (isTaskWait)
    {
        if (failure)
            taken.Source->TrySetException(failure);
        else
            taken.Source->TrySetResult();
        return false;
    }
    if (failure)
    {
        LogException(failure);
        return false;
    }
    try
    {
        taken.Resume();
    }
    catch (...)
    {
        LogException(std::current_exception());
    }
    return false;
}

void FrameWaitQueue::Clear()
{
    // Dropping a wait may free frames whose destructors make or drop other waits: repeat until none is left.
    std::vector<Taken> dropped;
    while (_live > 0)
    {
        for (StageWaits& waits : _stages)
        {
            for (int heap = 0; heap < HeapCount; ++heap)
            {
                waits.Heaps[heap].clear();
                waits.Stale[heap] = 0;
            }
            // A running stage still walks its lists; the entries there are stale once their records are freed.
            if (!waits.Running)
            {
                waits.Polled.clear();
                waits.PolledAdded.clear();
            }
        }
        for (std::uint32_t slot = 0; slot < _records.size(); ++slot)
        {
            if (_records[slot].Live)
            {
                dropped.push_back(Take(slot));
                dropped.back().Registration.Dispose();
            }
        }
        dropped.clear();
    }
}

} // namespace Engine
