#pragma once

#include "meta/viewhelpers/ConditionTrigger.h"
#include "platform/object/Object.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::Conditions
{
class ICondition;
} // namespace Vesk::Conditions

namespace Cogfront::Entities::View::General::Scripts
{

/// A view behaviour that evaluates at the moments its trigger names: first update, creation, each enabling, linking
/// and each showing.
class ConditionEvaluateBehaviour : public Vesk::View::AViewBehaviour
{
public:
    ConditionTrigger m_Trigger = ConditionTrigger::OnCreated;
    /// Optional; none holds.
    Engine::Ptr<Vesk::Conditions::ICondition> m_Condition;

    virtual void Evaluate() = 0;
    /// The condition's value, or true without one.
    bool EvaluateCondition() const;

    /// The base's fields, "_Trigger" (flags; a number with other bits is reported and the trigger kept) and
    /// "_Condition" (by "$type").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnLinked(const Engine::Ptr<Vesk::View::ParentViewBehaviour>& parent) override;
    void OnShow() override;

private:
    void EvaluateOn(ConditionTrigger moment);
};

/// Activates its target while the condition holds, deactivates it otherwise.
class ConditionalView : public ConditionEvaluateBehaviour
{
public:
    /// The object switched; the component's own object when not set.
    Engine::Weak<Engine::GameObject> m_Target;

    void Evaluate() override;
};

} // namespace Cogfront::Entities::View::General::Scripts
