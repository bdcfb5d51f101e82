/*
 * Ties one action to both ends of a tween through a record that the completion and kill callbacks
 * share.
 */
#include "ui/tweens/TweenExtensions.h"

#include <memory>

namespace Vesk::Tweens::TweenExtensions
{

void OnEnded(Engine::Tween& tween, std::function<void()> action, bool preventRetrigger)
{
    struct Ending
    {
        std::function<void()> action;
        bool preventRetrigger;
        bool ran = false;
    };
    // Copies of the wrapper copy only this pointer, so both see the same ran: complete, then kill,
    // runs the action once with preventRetrigger and twice without.
    auto ending = std::make_shared<Ending>(Ending{std::move(action), preventRetrigger});
    auto wrapper = [ending] {
        if (ending->preventRetrigger && ending->ran)
            return;
        // Set before the action, so an action that kills its own tween is not run again under
        // preventRetrigger.
        ending->ran = true;
        if (ending->action)
            ending->action();
    };
    tween.OnComplete(wrapper);
    tween.OnKill(wrapper);
}

} // namespace Vesk::Tweens::TweenExtensions
