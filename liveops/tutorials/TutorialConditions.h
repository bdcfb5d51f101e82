#pragma once

// The tutorial flag action and the conditions over flags, the tutorials service and integer sources.

#include <cstdint>
#include <string>

#include "liveops/tutorials/ATutorialAction.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "progression/conditions/ComparisonActivationRule.h"
#include "utils/conditions/ABoolCondition.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Tutorials
{

class TutorialFlag;
template <class TTutorialStep> class ATutorialStepList;

/// Marks its flag completed.
class MarkTutorialFlagCompleted final : public ATutorialAction
{
public:
    const Engine::Ptr<TutorialFlag>& Flag() const { return m_Flag; }
    void SetFlag(Engine::Ptr<TutorialFlag> flag) { m_Flag = std::move(flag); }

    /// "Missing tutorial flag!" for a missing flag or one without save ID.
    void Execute() override;
    /// Reads "_Flag".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<TutorialFlag> m_Flag;
};

/// Holds when its flag is completed.
class IsTutorialFlagCompleted final : public Conditions::ABoolCondition
{
public:
    const Engine::Ptr<TutorialFlag>& Flag() const { return m_Flag; }
    void SetFlag(Engine::Ptr<TutorialFlag> flag) { m_Flag = std::move(flag); }

    /// False, logging "Missing tutorial flag!", for a missing flag or one without save ID; false without the
    /// tutorials service.
    bool GetValue() override;
    /// Reads the rule and "_Flag".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<TutorialFlag> m_Flag;
};

/// Holds while a tutorial runs; false without the tutorials service.
class IsTutorialActiveCondition final : public Conditions::ABoolCondition
{
public:
    bool GetValue() override;
};

/// Holds when some flag is not completed; false, logged, without the tutorials service.
class HasUncompletedTutorialsCondition final : public Conditions::ABoolCondition
{
public:
    bool GetValue() override;
};

/// Holds when its step list is ready to start (false, logged, without one).
class IsTutorialReadyCondition final : public Conditions::ABoolCondition
{
public:
    const Engine::Ptr<ATutorialStepList<void>>& Tutorial() const { return m_Tutorial; }
    void SetTutorial(Engine::Ptr<ATutorialStepList<void>> tutorial) { m_Tutorial = std::move(tutorial); }

    bool GetValue() override;
    /// Reads the rule and "_Tutorial".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<ATutorialStepList<void>> m_Tutorial;
};

/// An integer read from somewhere, authored as a polymorphic value.
class AIntReference : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    virtual int32_t GetValue() = 0;

    /// Reads nothing here; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        static_cast<void>(fields);
        static_cast<void>(context);
    }
};

/// The remote switch: 1 when the remote boolean of its key is true, else 0 (also for an empty key, a key not cached
/// and while the remote data service is not registered). The value is read from the cache at each call.
class RemoteConfigTutorialCondition final : public AIntReference
{
public:
    const std::string& RemoteConfigId() const { return m_RemoteConfigId; }
    void SetRemoteConfigId(std::string id) { m_RemoteConfigId = std::move(id); }

    /// A cached text that is no boolean is logged and reads as 0.
    int32_t GetValue() override;
    /// Reads "_RemoteConfigId".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::string m_RemoteConfigId;
};

/// An integer source compared with a constant: the source on the left, the activation value on the right.
class TutorialCondition final : public Engine::Object, public Conditions::ICondition, public Engine::IAssetFieldReader
{
public:
    using Rule = Conditions::ComparisonActivationRule;

    const Engine::Ptr<AIntReference>& SourceVal() const { return m_SourceVal; }
    void SetSourceVal(Engine::Ptr<AIntReference> source) { m_SourceVal = std::move(source); }
    Rule ActivationRule() const { return m_ActivationRule; }
    void SetActivationRule(Rule rule) { m_ActivationRule = rule; }
    int32_t ActivationVal() const { return m_ActivationVal; }
    void SetActivationVal(int32_t value) { m_ActivationVal = value; }

    /// The source's value; 0 without a source.
    int32_t CurrentValue();
    /// The current value compared with the activation value under the rule.
    bool Evaluate() override { return Evaluate(CurrentValue()); }
    /// `value` compared with the activation value under the rule.
    bool Evaluate(int32_t value) const;
    /// The one of the values 0 and 1 the condition holds on, as a bool; InvalidOperationException "condition <the
    /// source's class, or NULL> always passes, will be skipped" when it holds on both or on neither.
    bool PassingBoolValue() const;

    /// Reads "_SourceVal", "_ActivationRule" and "_ActivationVal".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<AIntReference> m_SourceVal;
    Rule m_ActivationRule = Rule::GreaterOrEqualsTo;
    int32_t m_ActivationVal = 0;
};

} // namespace Vesk::Tutorials
