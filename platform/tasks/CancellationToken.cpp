#include "platform/tasks/CancellationToken.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/BlockPool.h"

#include <algorithm>
#include <exception>

namespace Engine
{
namespace TaskDetail
{

class CancellationState
{
public:
    ~CancellationState()
    {
        for (CancellationTokenRegistration& link : Links)
            link.Dispose();
    }

    void Cancel()
    {
        if (Canceled)
            return;
        Canceled = true;
        Running = true;
        std::exception_ptr firstError;
        // Register() on a cancelled state runs at once, so the list cannot grow during this walk;
        // Dispose() during it only empties an entry.
        for (Entry& entry : Entries)
        {
            std::function<void()> callback = std::move(entry.Callback);
            entry.Callback = nullptr;
            if (!callback)
                continue;
            try
            {
                callback();
            }
            catch (...)
            {
                if (!firstError)
                    firstError = std::current_exception();
            }
        }
        Entries.clear();
        Removed = 0;
        Running = false;
        DropLinks();
        if (firstError)
            std::rethrow_exception(firstError);
    }

    void Unregister(std::uint64_t id)
    {
        // Ids only grow, so the entries stay sorted by id; a removal only empties its entry (a walk under way
        // skips it), and the empty ones go once they are half of the list.
        auto found = std::lower_bound(Entries.begin(), Entries.end(), id,
                                      [](const Entry& entry, std::uint64_t wanted) { return entry.Id < wanted; });
        if (found == Entries.end() || found->Id != id || !found->Callback)
            return;
        found->Callback = nullptr;
        ++Removed;
        if (Running)
            return;
        // The newest registration goes first as a rule (a wait registers, then ends before the next one): taking
        // the empty tail off keeps the list as short as the registrations alive.
        while (!Entries.empty() && !Entries.back().Callback)
        {
            Entries.pop_back();
            --Removed;
        }
        if (Removed < MinRemovedToCompact || Removed * 2 < Entries.size())
            return;
        std::erase_if(Entries, [](const Entry& entry) { return !entry.Callback; });
        Removed = 0;
    }

    void DropLinks()
    {
        std::vector<CancellationTokenRegistration> links = std::move(Links);
        Links.clear();
        for (CancellationTokenRegistration& link : links)
            link.Dispose();
    }

    struct Entry
    {
        std::uint64_t Id;
        std::function<void()> Callback;
    };

    bool Canceled = false;
    bool Running = false;
    bool Disposed = false;
    std::uint64_t NextId = 1;
    std::vector<Entry, BlockPool::Allocator<Entry>> Entries;
    // Emptied entries still in Entries.
    std::size_t Removed = 0;
    static constexpr std::size_t MinRemovedToCompact = 32;
    // Registrations on parent tokens of a linked source.
    std::vector<CancellationTokenRegistration> Links;
};

} // namespace TaskDetail

void CancellationTokenRegistration::Dispose()
{
    if (auto state = _state.lock())
        state->Unregister(_id);
    _state.reset();
}

bool CancellationToken::IsCancellationRequested() const { return _state && _state->Canceled; }

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (!_state || !callback)
        return {};
    if (_state->Canceled)
    {
        callback();
        return {};
    }
    std::uint64_t id = _state->NextId++;
    _state->Entries.push_back({id, std::move(callback)});
    return CancellationTokenRegistration(_state, id);
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

CancellationTokenSource::CancellationTokenSource()
    : _state(std::allocate_shared<TaskDetail::CancellationState>(
          TaskDetail::BlockPool::Allocator<TaskDetail::CancellationState>()))
{
}

void CancellationTokenSource::Cancel()
{
    if (_state->Disposed)
        throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    // A callback may drop the last copy of this source: keep the state alive for the walk.
    std::shared_ptr<TaskDetail::CancellationState> state = _state;
    state->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const { return _state->Canceled; }

CancellationToken CancellationTokenSource::Token() const { return CancellationToken(_state); }

void CancellationTokenSource::Dispose()
{
    _state->Disposed = true;
    _state->DropLinks();
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& first,
                                                                         const CancellationToken& second)
{
    return CreateLinkedTokenSource(std::vector<CancellationToken>{first, second});
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens)
{
    CancellationTokenSource linked;
    std::weak_ptr<TaskDetail::CancellationState> weakLinked = linked._state;
    for (const CancellationToken& token : tokens)
    {
        if (linked._state->Canceled)
            break;
        CancellationTokenRegistration link = token.Register([weakLinked] {
            if (auto state = weakLinked.lock())
                state->Cancel();
        });
        linked._state->Links.push_back(std::move(link));
    }
    return linked;
}

} // namespace Engine
