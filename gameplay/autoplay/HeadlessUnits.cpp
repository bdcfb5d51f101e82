/*
 * Puts together in code what a unit's scene object needs to move, collide and animate. The
 * animation states are made once and shared by the animators of all units built here, while bodies
 * and colliders are made per object from the given sizes. Melee kinds without a template receive
 * one that builds such an object on demand.
 */
#include "gameplay/autoplay/HeadlessUnits.h"

#include "gameplay/units/UnitDefinitions.h"
#include "platform/assets/AssetDatabase.h"

namespace Cogfront
{

Engine::Ptr<Engine::AnimatorController> HeadlessUnitStates()
{
    // The lambda runs on the first call only; later calls hand out the same controller, so
    // changing it for one unit would change it for all.
    static const Engine::Ptr<Engine::AnimatorController> states = [] {
        auto controller = Engine::MakeObject<Engine::AnimatorController>();
        auto state = [](const char* name, float length, bool loop) {
            Engine::AnimatorStateDefinition definition;
            definition.name = name;
            definition.length = length;
            definition.loop = loop;
            return definition;
        };
        controller->AddState(state("Idle", 1.0f, true));
        controller->AddState(state("Move", 1.0f, true));
        Engine::AnimatorStateDefinition attack = state("Attack", 0.5f, false);
        // The time is a fraction of the state's length: 0.6 of 0.5 s puts the hit 0.3 s into the
        // attack.
        attack.events.push_back({0.6f, "AttackAnimationEvent"});
        attack.transitions.push_back({"Idle", "", 0.0f, 1.0f});
        controller->AddState(std::move(attack));
        controller->AddState(state("Death", 0.25f, false));
        controller->AddState(state("Despawn", 0.25f, false));
        controller->AddState(state("Win", 1.0f, true));
        controller->SetDefaultState("Idle");
        return controller;
    }();
    return states;
}

void AddHeadlessUnitParts(const Engine::Ptr<Engine::GameObject>& object, HeadlessUnitParts parts)
{
    const auto body = object->AddComponent<Engine::Rigidbody2D>();
    body->SetGravityScale(parts.Gravity);
    // Without this, contacts could set the round body rolling and turn the whole unit with it.
    body->SetFreezeRotation(true);
    object->AddComponent<Engine::CircleCollider2D>()->SetRadius(parts.Radius);
    object->AddComponent<MovementController>()->SetDamping({5.0f, 5.0f});
    object->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(HeadlessUnitStates());
    object->AddComponent<UnitAnimationController>();
    if (parts.Effects)
        object->AddComponent<EffectsController>();
}

// Templates already set are left alone, so a second call on the same database gives none and
// answers 0. Gravity is set to 1 because the default of 0 would leave the units hanging at their
// spawn height.
int GiveMeleeUnitsHeadlessTemplates(const Engine::AssetDatabase& database)
{
    int given = 0;
    for (const Engine::Ptr<MeleeUnitDefinition>& definition : database.FindAssets<MeleeUnitDefinition>())
        if (definition->ControllerTemplate() == nullptr)
        {
            definition->SetControllerTemplate(HeadlessUnitTemplate(definition->Name(), {.Gravity = 1.0f}));
            ++given;
        }
    return given;
}

} // namespace Cogfront
