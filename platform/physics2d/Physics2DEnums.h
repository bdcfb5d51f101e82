#pragma once

namespace Engine
{

/// How a 2D rigid body takes part in the simulation.
enum class RigidbodyType2D
{
    /// Moved by forces, gravity and contacts.
    Dynamic = 0,
    /// Moved only by its velocity; pushes dynamic bodies, is not pushed.
    Kinematic = 1,
    /// Never moves.
    Static = 2,
};

/// How a 2D rigid body's contacts are found.
enum class CollisionDetectionMode2D
{
    /// At the body's position after each step (a fast body can pass through a thin collider).
    Discrete = 0,
    /// Swept between steps, so a fast body stops at what lies in its way.
    Continuous = 1,
};

/// How a force given to a 2D rigid body is applied.
enum class ForceMode2D
{
    /// A force over the next step (mass × acceleration).
    Force = 0,
    /// An instant change of momentum.
    Impulse = 1,
};

} // namespace Engine
