/*
 * Decides whether a tutorial may start, loads the settings common to all step lists and reports
 * authoring mistakes. Steps are reached only through the virtual StepCount and StepAt, because the
 * typed list derived from this base owns them and reads them after the base fields.
 */
#include "liveops/tutorials/ATutorialStepList.h"

#include <string>

#include "core/logging/Debug.h"
#include "liveops/tutorials/ATutorialAction.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Tutorials
{

bool ATutorialStepList<>::IsReadyToStart() const
{
    if (!m_Enabled)
        return false;
    for (const Engine::Ptr<Conditions::ICondition>& condition : m_StartConditions)
    {
        // A null condition blocks the start, but it is logged only when reached: an earlier
        // condition that fails returns first.
        if (condition == nullptr)
        {
            VDEBUG_LOG_ERROR("Tutorial step => " + m_AnalyticsID + " start condition null!", this);
            return false;
        }
        if (!condition->Evaluate())
            return false;
    }
    // A list without start conditions gets here directly and is ready whenever it is enabled.
    return true;
}

void ATutorialStepList<>::ValidateAuthoring(Engine::ValidationResult& result) const
{
    const int32_t count = StepCount();
    if (count == 0)
        result.AddWarning("'_Steps' is empty: the tutorial has no step to show");
    // Steps A, null, B give one warning, for '_Steps[1]'.
    for (int32_t index = 0; index < count; ++index)
        if (StepAt(index) == nullptr)
            result.AddWarning("'_Steps[" + std::to_string(index) + "]' is empty: it is passed over");
    // The flag and the reference must agree; at most one of these two warnings can apply.
    if (m_HasChainedStepList && m_ChainedStepList == nullptr)
        result.AddWarning("'_HasChainedStepList' is set, but '_ChainedStepList' is empty: no list follows this one");
    if (!m_HasChainedStepList && m_ChainedStepList != nullptr)
        result.AddWarning("'_ChainedStepList' is set, but '_HasChainedStepList' is not: the chained list never starts");
}

void ATutorialStepList<>::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Engine::ScriptableObject::ReadFields(fields, context);
    context.Read(fields, "_AnalyticsID", m_AnalyticsID);
    context.Read(fields, "_Enabled", m_Enabled);
    context.ReadPolymorphicList(fields, "_StartConditions", m_StartConditions);
    context.ReadPolymorphicList(fields, "_SkipActions", m_SkipActions);
    context.Read(fields, "_HasChainedStepList", m_HasChainedStepList);
    context.ReadReference(fields, "_ChainedStepList", m_ChainedStepList);
}

} // namespace Vesk::Tutorials
