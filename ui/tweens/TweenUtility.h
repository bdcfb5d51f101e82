#pragma once

namespace Vesk::Tweens::TweenUtility
{

/// The soft-reboot hook: kills every tween without completing it.
void OnGameReboot();

} // namespace Vesk::Tweens::TweenUtility
