/*
 * Connects authored conditions and one action to the tutorials service, a step list and remote
 * configuration. The service is looked up on each call instead of being stored, so an evaluation
 * reflects what is registered at that moment, and a missing service makes the conditions that need
 * it false. Integer sources feed TutorialCondition, which compares their value with a constant and
 * can also work out which of 0 and 1 satisfies it.
 */
#include "liveops/tutorials/TutorialConditions.h"

#include <memory>

#include "backend/api/IRemoteDataManager.h"
#include "backend/api/RemoteConfigFetcher.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "liveops/tutorials/ATutorialStepList.h"
#include "liveops/tutorials/ITutorialsManager.h"
#include "liveops/tutorials/TutorialFlag.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"
#include "progression/conditions/ComparisonActivationRuleExtension.h"

namespace Vesk::Tutorials
{

using Core::GlobalManager::AGame;

namespace
{

// An empty save ID counts as a missing flag, since the ID is what names it. The error is logged on
// each failed call, so a condition that is polled without a flag logs every time.
bool TutorialFlagIsUsable(const Engine::Ptr<TutorialFlag>& flag)
{
    if (flag != nullptr && !flag->SaveID().empty())
        return true;
    VDEBUG_LOG_ERROR("Missing tutorial flag!");
    return false;
}

// Quiet lookup for conditions to which a missing service simply means false; the callers test the
// pointer, so the lookup's own result is not used.
Engine::Ptr<ITutorialsManager> TutorialsService()
{
    Engine::Ptr<ITutorialsManager> manager;
    AGame::TryGetService(manager);
    return manager;
}

// For the users that need the service: without it they are misplaced, which is said.
Engine::Ptr<ITutorialsManager> RequiredTutorialsService(const std::string& header)
{
    Engine::Ptr<ITutorialsManager> manager = TutorialsService();
    if (manager == nullptr)
        VDEBUG_LOG_ERROR(header + "No tutorials service is registered");
    return manager;
}

} // namespace

void MarkTutorialFlagCompleted::Execute()
{
    // The flag is checked before the service, so a missing flag gives one error and never a second
    // about the service.
    if (!TutorialFlagIsUsable(m_Flag))
        return;
    if (const Engine::Ptr<ITutorialsManager> manager = RequiredTutorialsService(Core::LogHeader::Of(*this)))
        manager->SetTutorialFlagCompleted(m_Flag, true);
}

void MarkTutorialFlagCompleted::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialAction::ReadFields(fields, context);
    context.ReadReference(fields, "_Flag", m_Flag);
}

bool IsTutorialFlagCompleted::GetValue()
{
    if (!TutorialFlagIsUsable(m_Flag))
        return false;
    const Engine::Ptr<ITutorialsManager> manager = TutorialsService();
    // The member call reaches the service's method, not this class, which bears the same name.
    return manager != nullptr && manager->IsTutorialFlagCompleted(m_Flag);
}

void IsTutorialFlagCompleted::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base reads the rule; without this call the authored rule would be ignored.
    ABoolCondition::ReadFields(fields, context);
    context.ReadReference(fields, "_Flag", m_Flag);
}

bool IsTutorialActiveCondition::GetValue()
{
    const Engine::Ptr<ITutorialsManager> manager = TutorialsService();
    return manager != nullptr && manager->IsTutorialActive();
}

bool HasUncompletedTutorialsCondition::GetValue()
{
    const Engine::Ptr<ITutorialsManager> manager = RequiredTutorialsService(Core::LogHeader::Of(*this));
    return manager != nullptr && manager->HasAnyUncompletedTutorials();
}

bool IsTutorialReadyCondition::GetValue()
{
    // Only the list is asked here; this condition does not itself check whether another tutorial
    // is running.
    if (m_Tutorial != nullptr)
        return m_Tutorial->IsReadyToStart();
    VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "No tutorial set");
    return false;
}

void IsTutorialReadyCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABoolCondition::ReadFields(fields, context);
    context.ReadReference(fields, "_Tutorial", m_Tutorial);
}

// Relies on the fetcher answering from its cache during the call: the callback writes the shared
// value and the return statement reads it straight after. A callback that comes later cannot
// change the 0 already returned.
int32_t RemoteConfigTutorialCondition::GetValue()
{
    // Before the service is there nothing is cached; asking would only leave a callback waiting per evaluation.
    if (m_RemoteConfigId.empty() || !AGame::IsServiceRegistered<RemoteData::IRemoteDataManager>())
        return 0;
    // Shared with the callback, which the fetcher may in principle call after this returns.
    const auto value = std::make_shared<bool>(false);
    // Header and key are copied and captured by value, so the callback never touches this object,
    // which may be gone if it runs late.
    const std::string header = Core::LogHeader::Of(*this);
    const std::string key = m_RemoteConfigId;
    RemoteConfig::RemoteConfigFetcher::GetValue(key, [value, header, key](const RemoteData::RemoteDataValue& remote) {
        if (!remote.HasValue())
            return;
        // The conversion can throw on cached text that is no boolean. Catching it here keeps the
        // exception out of the fetcher, and the value stays false because the assignment did not
        // happen.
        try
        {
            *value = remote.BooleanValue();
        }
        catch (const Engine::FormatException& error)
        {
            VDEBUG_LOG_ERROR(header + "Remote value '" + key + "' is no boolean, read as 0: " + error.what());
        }
    });
    return *value ? 1 : 0;
}

void RemoteConfigTutorialCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AIntReference::ReadFields(fields, context);
    context.Read(fields, "_RemoteConfigId", m_RemoteConfigId);
}

// A missing source still takes part in the comparison as 0: with the default rule
// GreaterOrEqualsTo and activation value 0, 0 >= 0 holds and the condition passes.
int32_t TutorialCondition::CurrentValue() { return m_SourceVal != nullptr ? m_SourceVal->GetValue() : 0; }

bool TutorialCondition::Evaluate(int32_t value) const
{
    return Conditions::ComparisonActivationRuleExtension::CompareValues(m_ActivationRule, value, m_ActivationVal);
}

// Tries both values instead of examining the rule, and never reads the source. With
// GreaterOrEqualsTo and activation value 1, 0 fails and 1 passes, so the result is true. With
// activation value 0 both pass, no single value can be named, and the exception is thrown.
bool TutorialCondition::PassingBoolValue() const
{
    const bool passesOnZero = Evaluate(0);
    // Differing results mean that exactly one value passes. If that is 0 the answer is false,
    // hence the negation.
    if (passesOnZero != Evaluate(1))
        return !passesOnZero;
    std::string source = "NULL";
    if (m_SourceVal != nullptr)
    {
        // typeid on a reference to a polymorphic class gives the actual source class, which is the
        // name the message needs.
        const AIntReference& held = *m_SourceVal;
        source = Engine::TypeName(typeid(held));
    }
    throw Engine::InvalidOperationException("condition " + source + " always passes, will be skipped");
}

void TutorialCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // AIntReference is abstract, so the authored data has to decide which concrete source is read.
    context.ReadPolymorphic(fields, "_SourceVal", m_SourceVal);
    Conditions::ComparisonActivationRuleExtension::ReadComparisonActivationRule(fields, "_ActivationRule", context,
                                                                                m_ActivationRule);
    context.Read(fields, "_ActivationVal", m_ActivationVal);
}

} // namespace Vesk::Tutorials
