/*
 * Forwards the soft reboot to the tween manager, which holds the tweens.
 */
#include "ui/tweens/TweenUtility.h"

#include "platform/tween/TweenManager.h"

namespace Vesk::Tweens::TweenUtility
{

void OnGameReboot() { Engine::TweenManager::KillAll(false); }

} // namespace Vesk::Tweens::TweenUtility
