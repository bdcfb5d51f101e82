/*
 * Runs an evaluation at chosen lifecycle moments and lets its outcome switch a game object on or
 * off. Each lifecycle override calls its base first and then hands its own moment to EvaluateOn,
 * which reaches the virtual Evaluate only if m_Trigger contains that moment. ConditionalView
 * implements Evaluate by setting its target active or inactive.
 */
#include "meta/viewhelpers/ConditionEvaluateBehaviour.h"

#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "utils/conditions/ICondition.h"

namespace Cogfront::Entities::View::General::Scripts
{

bool ConditionEvaluateBehaviour::EvaluateCondition() const { return m_Condition == nullptr || m_Condition->Evaluate(); }

void ConditionEvaluateBehaviour::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    // Read as a plain number so that foreign bits can be detected before the cast to the enum.
    int32_t trigger = static_cast<int32_t>(m_Trigger);
    if (context.Read(fields, "_Trigger", trigger))
    {
        // One foreign bit rejects the whole number: 6 is taken as OnCreated and OnEnabled, but 33
        // (32 + 1) is refused along with its valid bit 1. Zero passes, and then no moment
        // evaluates.
        if ((trigger & ~kAllConditionTriggers) != 0)
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Of(*this) + "_Trigger " + std::to_string(trigger) +
                             " is not a combination of the trigger flags 1 to 16 - kept " +
                             std::to_string(static_cast<int32_t>(m_Trigger)));
        else
            m_Trigger = static_cast<ConditionTrigger>(trigger);
    }
    context.ReadPolymorphic(fields, "_Condition", m_Condition);
}

void ConditionEvaluateBehaviour::EvaluateOn(ConditionTrigger moment)
{
    if (ConditionTriggerExtensions::HasFlagFast(m_Trigger, moment))
        Evaluate();
}

void ConditionEvaluateBehaviour::Awake()
{
    AViewBehaviour::Awake();
    EvaluateOn(ConditionTrigger::OnCreated);
}

void ConditionEvaluateBehaviour::Start()
{
    AViewBehaviour::Start();
    EvaluateOn(ConditionTrigger::OnFirstUpdate);
}

void ConditionEvaluateBehaviour::OnEnable()
{
    AViewBehaviour::OnEnable();
    EvaluateOn(ConditionTrigger::OnEnabled);
}

void ConditionEvaluateBehaviour::OnLinked(const Engine::Ptr<Vesk::View::ParentViewBehaviour>& parent)
{
    AViewBehaviour::OnLinked(parent);
    EvaluateOn(ConditionTrigger::OnLinked);
}

void ConditionEvaluateBehaviour::OnShow()
{
    AViewBehaviour::OnShow();
    EvaluateOn(ConditionTrigger::OnShow);
}

void ConditionalView::Evaluate()
{
    auto target = m_Target.lock();
    // An unset or expired reference falls back to the component's own object.
    if (target == nullptr)
        target = gameObject();
    if (Engine::IsAlive(target))
        target->SetActive(EvaluateCondition());
}

} // namespace Cogfront::Entities::View::General::Scripts
