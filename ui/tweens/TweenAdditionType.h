#pragma once

#include <string>

#include "platform/tween/Sequence.h"

namespace Vesk::Tweens
{

/// How a built tween is added to a sequence.
enum class TweenAdditionType
{
    /// At the end.
    Append = 0,
    /// Before everything.
    Prepend = 1,
    /// At a time, alongside what is there.
    Insert = 2,
    /// Together with the most recently appended tween.
    Join = 3,
};

namespace TweenAdditionTypeExtensions
{
/// Adds `tween` to `sequence` by `operation` (`insertionPosition` seconds for Insert); nothing when either is
/// missing. ArgumentOutOfRangeException for another value.
void AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence, const Engine::Ptr<Engine::Tween>& tween,
                   TweenAdditionType operation, float insertionPosition);
/// The editor label: the operation's name, and for Insert its position ("Insert (0.25s)").
/// ArgumentOutOfRangeException for another value.
std::string GetSummaryPrefix(TweenAdditionType operation, float insertionPosition);
} // namespace TweenAdditionTypeExtensions

} // namespace Vesk::Tweens
