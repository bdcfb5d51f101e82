#include "core/globalmanager/EOFCallbacks.h"

#include <algorithm>
#include <exception>

#include "core/logging/Debug.h"

namespace Vesk::Core::GlobalManager
{

void AGame::EOFCallbacks::Add(const EOFCallback& callback)
{
    if (Contains(callback))
        return;
    _nextEOFActions.push_back(callback);
    if (!EndOfFrameCallbackEnabled())
        SetEndOfFrameCallbackEnabled(true);
}

bool AGame::EOFCallbacks::Remove(const EOFCallback& callback)
{
    auto found = std::find(_nextEOFActions.begin(), _nextEOFActions.end(), callback);
    if (found == _nextEOFActions.end())
        return false;
    _nextEOFActions.erase(found);
    if (_nextEOFActions.empty() && EndOfFrameCallbackEnabled())
        SetEndOfFrameCallbackEnabled(false);
    return true;
}

bool AGame::EOFCallbacks::Contains(const EOFCallback& callback) const
{
    return std::find(_nextEOFActions.begin(), _nextEOFActions.end(), callback) != _nextEOFActions.end();
}

void AGame::EOFCallbacks::OnEndOfFrame()
{
    _currentEOFActions.clear();
    std::swap(_currentEOFActions, _nextEOFActions);
    // By index: a callable adding itself again lands in the other list and waits for the next frame.
    for (std::size_t index = 0; index < _currentEOFActions.size(); ++index)
    {
        const EOFCallback callback = _currentEOFActions[index];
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
    if (_nextEOFActions.empty())
        SetEndOfFrameCallbackEnabled(false);
}

} // namespace Vesk::Core::GlobalManager
