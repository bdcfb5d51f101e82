#include "core/globalmanager/EOFCallbacks.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/logging/Debug.h"

namespace Vesk::Core::GlobalManager
{

const AGame::EOFCallbacks::Position* AGame::EOFCallbacks::Find(const EOFCallback& callback) const
{
    return _nextPositions.Find(callback.IdentityHash(),
                               [&](Position position) { return _nextEOFActions[position] == callback; });
}

void AGame::EOFCallbacks::Add(const EOFCallback& callback)
{
    // Room first, so a failed allocation leaves nothing indexed that is not in the list.
    if (_nextEOFActions.size() == _nextEOFActions.capacity())
        _nextEOFActions.reserve(std::max<std::size_t>(16, _nextEOFActions.capacity() * 2));
    const auto position = static_cast<Position>(_nextEOFActions.size());
    if (_nextPositions.FindOrInsert(
            callback.IdentityHash(), [&](Position stored) { return _nextEOFActions[stored] == callback; }, position))
        return;
    _nextEOFActions.push_back(callback);
    ++_nextCount;
    if (!EndOfFrameCallbackEnabled())
        SetEndOfFrameCallbackEnabled(true);
}

bool AGame::EOFCallbacks::Remove(const EOFCallback& callback)
{
    Position* found = const_cast<Position*>(Find(callback));
    if (found == nullptr)
        return false;
    _nextEOFActions[*found] = nullptr;
    _nextPositions.Erase(found);
    --_nextCount;
    if (_nextCount == 0)
    {
        // Nothing runs while switched off: empty places must not pile up until the next run.
        _nextEOFActions.clear();
        _nextPositions.Clear();
        if (EndOfFrameCallbackEnabled())
            SetEndOfFrameCallbackEnabled(false);
    }
    return true;
}

bool AGame::EOFCallbacks::Contains(const EOFCallback& callback) const { return Find(callback) != nullptr; }

void AGame::EOFCallbacks::OnEndOfFrame()
{
    _currentEOFActions.clear();
    std::swap(_currentEOFActions, _nextEOFActions);
    _nextCount = 0;
    _nextPositions.Clear();
    // By index: a callable adding itself again lands in the other list and waits for the next frame.
    for (std::size_t index = 0; index < _currentEOFActions.size(); ++index)
    {
        // Taken out of the list: it is emptied after the run anyway.
        const EOFCallback callback = std::move(_currentEOFActions[index]);
        if (!callback)
            continue;
        try
        {
            callback();
        }
        catch (...)
        {
            // One failing callable must not cost the others their end of frame.
            VDEBUG_LOG_EXCEPTION(std::current_exception());
        }
    }
    _currentEOFActions.clear();
    if (_nextCount == 0)
        SetEndOfFrameCallbackEnabled(false);
}

} // namespace Vesk::Core::GlobalManager
