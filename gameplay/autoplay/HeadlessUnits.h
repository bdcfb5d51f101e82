#pragma once

// Units' scene objects made in code, for a run without authored unit objects: a body, a collider, movement and
// animation states.

#include <string>

#include "gameplay/battle/EffectsController.h"
#include "gameplay/battle/MovementController.h"
#include "gameplay/units/MeleeUnitController.h"
#include "gameplay/units/UnitAnimationController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Prefab.h"
#include "platform/object/Object.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace Engine
{
class AssetDatabase;
} // namespace Engine

namespace Cogfront
{

struct HeadlessUnitParts
{
    bool Effects = true;
    float Radius = 0.1f;
    float Gravity = 0.0f;
};

/// The states of a unit: "Attack" lasts 0.5 s with its hit frame at 0.6 of it, then goes back to "Idle"; "Death"
/// and "Despawn" last 0.25 s. One controller for every unit.
Engine::Ptr<Engine::AnimatorController> HeadlessUnitStates();

/// The parts of a unit on `object`, before its controller: a body (without gravity unless given one), a collider,
/// movement and animation states.
void AddHeadlessUnitParts(const Engine::Ptr<Engine::GameObject>& object, HeadlessUnitParts parts = {});

/// A template of a unit with the parts of `AddHeadlessUnitParts` and a `TController`, for the unit spawner.
template <class TController = MeleeUnitController>
Engine::Ptr<Engine::Prefab> HeadlessUnitTemplate(const std::string& name, HeadlessUnitParts parts = {})
{
    return Engine::Prefab::FromBuilder(name, [name, parts] {
        const auto object = Engine::GameObject::Create(name);
        AddHeadlessUnitParts(object, parts);
        object->AddComponent<TController>();
        return object;
    });
}

/// Gives each melee kind of `database` that has no controller template one named after the kind, whose units fall
/// until they land on the battlefield. Answers how many it gave.
int GiveMeleeUnitsHeadlessTemplates(const Engine::AssetDatabase& database);

} // namespace Cogfront
