#include "core/globalmanager/EOFCallbacks.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "core/logging/Debug.h"

namespace Vesk::Core::GlobalManager
{

namespace
{

// Equal delegates have the same kind and target, so these two make a hash that equality respects.
std::size_t TargetHash(const AGame::EOFCallback& callback)
{
    return reinterpret_cast<std::uintptr_t>(callback.TargetAddress()) ^ static_cast<std::size_t>(callback.Kind());
}

} // namespace

const AGame::EOFCallbacks::Position* AGame::EOFCallbacks::Find(const EOFCallback& callback) const
{
    if (callback.HasTarget())
        return _nextByTarget.Find(TargetHash(callback),
                                  [&](Position position) { return _nextEOFActions[position] == callback; });
    auto found = std::find_if(_nextUntargeted.begin(), _nextUntargeted.end(),
                              [&](Position position) { return _nextEOFActions[position] == callback; });
    return found == _nextUntargeted.end() ? nullptr : &*found;
}

void AGame::EOFCallbacks::Forget(const Position* found)
{
    const Position position = *found;
    if (_nextEOFActions[position].HasTarget())
        _nextByTarget.Erase(const_cast<Position*>(found));
    else
        _nextUntargeted.erase(_nextUntargeted.begin() + (found - _nextUntargeted.data()));
    _nextEOFActions[position] = nullptr;
    --_nextCount;
}

void AGame::EOFCallbacks::Add(const EOFCallback& callback)
{
    // Room first, so a failed allocation leaves nothing indexed that is not in the list.
    if (_nextEOFActions.size() == _nextEOFActions.capacity())
        _nextEOFActions.reserve(std::max<std::size_t>(16, _nextEOFActions.capacity() * 2));
    const auto position = static_cast<Position>(_nextEOFActions.size());
    if (callback.HasTarget())
    {
        if (_nextByTarget.FindOrInsert(
                TargetHash(callback), [&](Position stored) { return _nextEOFActions[stored] == callback; }, position))
            return;
    }
    else
    {
        if (Contains(callback))
            return;
        _nextUntargeted.push_back(position);
    }
    _nextEOFActions.push_back(callback);
    ++_nextCount;
    if (!EndOfFrameCallbackEnabled())
        SetEndOfFrameCallbackEnabled(true);
}

bool AGame::EOFCallbacks::Remove(const EOFCallback& callback)
{
    const Position* found = Find(callback);
    if (found == nullptr)
        return false;
    Forget(found);
    if (_nextCount == 0)
    {
        // Nothing runs while switched off: empty places must not pile up until the next run.
        _nextEOFActions.clear();
        _nextByTarget.Clear();
        _nextUntargeted.clear();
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
    _nextByTarget.Clear();
    _nextUntargeted.clear();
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
