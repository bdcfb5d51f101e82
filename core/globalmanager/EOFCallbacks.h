#pragma once

#include <cstddef>
#include <vector>

#include "core/globalmanager/AEndOfFrameHandler.h"
#include "core/globalmanager/AGame.h"
#include "core/globalmanager/PositionIndex.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Core::GlobalManager
{

/// The one-time end-of-frame callables: each runs once at the coming end of frame. Switches itself on
/// while something is pending and off once nothing is, so an idle holder costs nothing per frame.
/// A callable of any kind is found again in constant time, hashed by its identity.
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
    using Position = PositionIndex::Position;

    const Position* Find(const EOFCallback& callback) const;

    std::vector<EOFCallback> _currentEOFActions;
    // Removed callables leave an empty delegate behind, skipped like any empty one.
    std::vector<EOFCallback> _nextEOFActions;
    std::size_t _nextCount = 0;   // callables waiting in _nextEOFActions
    PositionIndex _nextPositions; // their positions in _nextEOFActions, by identity
};

} // namespace Vesk::Core::GlobalManager
