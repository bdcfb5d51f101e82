/*
 * Turns each call into one injected touch event, picked by a counter, so a drag stepped once a
 * frame spans four frames.
 */
#include "gameplay/autoplay/PointerGesture.h"

#include "platform/input/Input.h"

namespace Cogfront
{

bool PointerGesture::Step()
{
    // The release leaves the counter at 4: the gesture is then done, though that call still
    // answers true.
    switch (_step++)
    {
    case 0:
        Engine::Input::SimulateTouchBegin(_fingerId, _from);
        return true;
    case 1:
        Engine::Input::SimulateTouchMove(_fingerId, (_from + _to) * 0.5f);
        return true;
    case 2:
        Engine::Input::SimulateTouchMove(_fingerId, _to);
        return true;
    case kRelease:
        Engine::Input::SimulateTouchEnd(_fingerId);
        return true;
    default:
        return false;
    }
}

} // namespace Cogfront
