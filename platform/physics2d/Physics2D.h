#pragma once

#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/object/Object.h"
#include "platform/physics2d/ContactFilter2D.h"
#include "platform/physics2d/RaycastHit2D.h"
#include "platform/runtime/FramePhase.h"

namespace Engine
{

class Collider2D;
class Runtime;

/// The 2D simulation's settings and queries. The frame loop steps it once per fixed step, after the fixed-step
/// hooks of lower order (a body's forces for the step go in first); the trigger and collision callbacks found
/// during a step are delivered after it, pair by pair in creation order of the colliders. Queries answer in
/// creation order too, never by memory address, so a run repeats exactly. Two layers meet only when the layer
/// collision matrix lets them (all pairs by default).
class Physics2D
{
public:
    /// Every layer.
    static constexpr int AllLayers = -1;
    /// Every layer but "Ignore Raycast" (layer 2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    /// The order of the simulation's fixed-step hook: hooks of lower order run before the step.
    static constexpr int SimulationHookOrder = 1000;

    /// The world's gravity (default (0, -9.81)).
    static Vector2 gravity();
    /// Sets the gravity; a value that is not finite is refused with an error.
    static void SetGravity(Vector2 value);
    /// True when point queries and rays report trigger colliders (default true).
    static bool queriesHitTriggers();
    /// Sets whether point queries and rays report triggers.
    static void SetQueriesHitTriggers(bool value);

    /// Keeps colliders on `layer1` and `layer2` from meeting (or lets them again); layers outside 0 … 31 are
    /// refused with an error. Existing contacts between them end at the next step.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    /// True when colliders on the two layers do not meet.
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    /// The first collider (in creation order) on a layer of `layerMask` that contains `point`; null when none.
    static Ptr<Collider2D> OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    /// Fills `results` with every collider containing `point` that passes `filter`, in creation order; answers
    /// their number.
    static int OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Ptr<Collider2D>>& results);
    /// The nearest collider on a layer of `layerMask` along the ray from `origin` (ties in creation order); a
    /// collider containing `origin` is hit at distance 0. A zero direction makes it a point query at `origin`.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    /// Fills `results` with every other collider whose shape overlaps `collider`'s and that passes `filter`, once
    /// each, in creation order; colliders of the same body are left out. Answers their number (0 for a collider
    /// that is not simulated).
    static int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::vector<Ptr<Collider2D>>& results);

    /// Advances the simulation by `step` seconds and delivers the callbacks; false (with an error) for a step
    /// that is not finite and positive.
    static bool Simulate(float step);
    /// Steps the simulation at each fixed step of `runtime`.
    static PhaseHookHandle AttachToRuntime(Runtime& runtime);
    /// An empty world with the default settings (tests).
    static void ResetForTests();
};

} // namespace Engine
