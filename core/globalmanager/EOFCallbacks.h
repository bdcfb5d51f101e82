#pragma once

#include <vector>

#include "core/globalmanager/AEndOfFrameHandler.h"
#include "core/globalmanager/AGame.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Core::GlobalManager
{

/// The one-time end-of-frame callables: each runs once at the coming end of frame. Switches itself on
/// while something is pending and off once nothing is, so an idle holder costs nothing per frame.
class AGame::EOFCallbacks final : public AEndOfFrameHandler
{
public:
    /// Adds a callable for the coming end of frame unless it is already there; switches on.
    void Add(const EOFCallback& callback);
    /// Removes the first occurrence from the coming end of frame; switches off when nothing is left.
    bool Remove(const EOFCallback& callback);
    /// Whether a callable waits for the coming end of frame.
    bool Contains(const EOFCallback& callback) const;
    /// Runs the pending callables in order of addition; those added meanwhile wait for the next one.
    void OnEndOfFrame() override;

private:
    std::vector<EOFCallback> _currentEOFActions;
    std::vector<EOFCallback> _nextEOFActions;
};

} // namespace Vesk::Core::GlobalManager
