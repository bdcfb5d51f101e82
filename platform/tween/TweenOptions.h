#pragma once

// The choices the shortcut tweens take.

namespace Engine
{

/// How a rotation tween turns to its end.
enum class RotateMode
{
    /// Along the shortest arc (never more than half a turn).
    Fast,
    /// From the current angles to the given ones, so a tween can spin several turns.
    FastBeyond360,
    /// Adds the angles to the rotation about the world axes.
    WorldAxisAdd,
    /// Adds the angles to the rotation about the object's own axes.
    LocalAxisAdd,
};

/// Which axes a look-at rotation may turn about.
enum class AxisConstraint
{
    /// Every axis.
    None,
    /// Only about x.
    X,
    /// Only about y.
    Y,
    /// Only about z.
    Z,
};

/// What a text tween shows where the new text has not arrived yet.
enum class ScrambleMode
{
    /// The rest of the old text.
    None,
    /// Random letters and digits.
    All,
    /// Random capital letters.
    Uppercase,
    /// Random small letters.
    Lowercase,
    /// Random digits.
    Numerals,
    /// Random characters of the given set.
    Custom,
};

} // namespace Engine
