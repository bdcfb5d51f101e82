#pragma once

#include "platform/math/Vector2.h"

namespace Cogfront
{

/// One finger's press, drag and release across the screen, injected into the input one event a frame: the press at
/// the start, a move half-way, a move to the end, the release there.
class PointerGesture
{
public:
    PointerGesture(int fingerId, Engine::Vector2 from, Engine::Vector2 to) : _fingerId(fingerId), _from(from), _to(to)
    {
    }

    /// Sends the next event; false once the finger was released (nothing more to send).
    bool Step();
    bool IsDone() const { return _step > kRelease; }

private:
    static constexpr int kRelease = 3;

    int _fingerId;
    Engine::Vector2 _from;
    Engine::Vector2 _to;
    int _step = 0;
};

} // namespace Cogfront
