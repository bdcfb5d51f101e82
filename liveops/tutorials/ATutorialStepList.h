#pragma once

// A tutorial as authored: its steps, start conditions, skip actions and the list it chains to.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "liveops/tutorials/ATutorialStep.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/ValidationResult.h"
#include "platform/object/Object.h"

namespace Vesk::Conditions
{
class ICondition;
} // namespace Vesk::Conditions

namespace Vesk::Tutorials
{

class ATutorialAction;

/// ATutorialStepList<> is the base of every step list; ATutorialStepList<TTutorialStep> holds the steps of one kind.
template <class TTutorialStep = void> class ATutorialStepList;

/// One tutorial: whether and when it may start, what a skip does, and what follows it.
template <> class ATutorialStepList<> : public Engine::ScriptableObject, public Engine::IAuthoringValidation
{
public:
    const std::string& AnalyticsID() const { return m_AnalyticsID; }
    bool Enabled() const { return m_Enabled; }
    const std::vector<Engine::Ptr<Conditions::ICondition>>& StartConditions() const { return m_StartConditions; }
    const std::vector<Engine::Ptr<ATutorialAction>>& SkipActions() const { return m_SkipActions; }
    bool HasChainedStepList() const { return m_HasChainedStepList; }
    const Engine::Ptr<ATutorialStepList<>>& ChainedStepList() const { return m_ChainedStepList; }

    /// False when disabled; else true when every start condition holds, checked in order up to the first that
    /// fails. A missing condition is logged ("Tutorial step => <id> start condition null!") and fails.
    virtual bool IsReadyToStart() const;

    /// The number of steps.
    virtual int32_t StepCount() const = 0;
    /// The step at `index`; none outside 0 … count − 1.
    virtual Engine::Ptr<ATutorialStep> StepAt(int32_t index) const = 0;

    void SetAnalyticsID(std::string id) { m_AnalyticsID = std::move(id); }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    void SetStartConditions(std::vector<Engine::Ptr<Conditions::ICondition>> conditions)
    {
        m_StartConditions = std::move(conditions);
    }
    void SetSkipActions(std::vector<Engine::Ptr<ATutorialAction>> actions) { m_SkipActions = std::move(actions); }
    void SetChainedStepList(bool hasChained, Engine::Ptr<ATutorialStepList<>> chained)
    {
        m_HasChainedStepList = hasChained;
        m_ChainedStepList = std::move(chained);
    }

    /// Reads "_AnalyticsID", "_Enabled", "_StartConditions", "_SkipActions", "_HasChainedStepList" and
    /// "_ChainedStepList"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// Warns about a list without steps or with empty entries, and a chained list that never follows (a set flag
    /// without a list, or a list without the flag).
    void ValidateAuthoring(Engine::ValidationResult& result) const override;

protected:
    ATutorialStepList() = default;

private:
    std::string m_AnalyticsID;
    bool m_Enabled = true;
    std::vector<Engine::Ptr<Conditions::ICondition>> m_StartConditions;
    std::vector<Engine::Ptr<ATutorialAction>> m_SkipActions;
    bool m_HasChainedStepList = false;
    Engine::Ptr<ATutorialStepList<>> m_ChainedStepList;
};

/// A step list of the step kind TTutorialStep (authored as "_Steps").
template <class TTutorialStep> class ATutorialStepList : public ATutorialStepList<>
{
    static_assert(std::is_base_of_v<ATutorialStep, TTutorialStep>, "a step list holds tutorial steps");

public:
    const std::vector<Engine::Ptr<TTutorialStep>>& Steps() const { return m_Steps; }
    void SetSteps(std::vector<Engine::Ptr<TTutorialStep>> steps) { m_Steps = std::move(steps); }

    int32_t StepCount() const override { return static_cast<int32_t>(m_Steps.size()); }
    Engine::Ptr<ATutorialStep> StepAt(int32_t index) const override
    {
        if (index < 0 || index >= StepCount())
            return nullptr;
        return m_Steps[static_cast<std::size_t>(index)];
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ATutorialStepList<>::ReadFields(fields, context);
        context.ReadPolymorphicList(fields, "_Steps", m_Steps);
    }

private:
    std::vector<Engine::Ptr<TTutorialStep>> m_Steps;
};

} // namespace Vesk::Tutorials
