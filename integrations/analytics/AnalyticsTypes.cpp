/*
 * Tells the type registry about the analytics managers, sinks, engagement tracking, conditions and
 * A/B test types. Each entry pairs a C++ type with a written-out name and then states its base or
 * interfaces, where given, and its kind: Factory for concrete types, Abstract for shared bases and
 * AsInterface for contracts. Interfaces are listed by hand, so one added to a class does not
 * appear here by itself.
 */
#include "integrations/analytics/AnalyticsTypes.h"

#include "core/globalmanager/IApplicationPauseHandler.h"
#include "core/loader/ILoadable.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/variables/AVariable.h"
#include "integrations/analytics/abtesting/ABTestContext.h"
#include "integrations/analytics/devtodev/DevToDevManager.h"
#include "integrations/analytics/engagement/AEngagementTimeTracker.h"
#include "integrations/analytics/engagement/EngagementConditions.h"
#include "integrations/analytics/pipeline/BaseAnalyticsManager.h"
#include "integrations/analytics/sinks/FirebaseAnalyticsImplementation.h"
#include "integrations/analytics/sinks/MockAnalyticsImplementation.h"
#include "integrations/analytics/sinks/MultiAnalyticsManager.h"
#include "progression/conditions/AIntCondition.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Analytics
{

void RegisterAnalyticsTypes(Engine::TypeRegistry& types)
{
    using Serialization::JsonContractAttribute;
    types.Register<IAnalytics>("Vesk.Analytics.IAnalytics").AsInterface();
    // Shared base of the three implementations below, which name it in place of MonoBehaviour; it
    // gets no factory because it cannot be created itself.
    types.Register<AAnalyticsImplementation>("Vesk.Analytics.AAnalyticsImplementation")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    types.Register<DevToDevConfig>("Vesk.Analytics.DevToDevConfig").Base<Engine::ScriptableObject>().Factory();
    types.Register<DevToDevManager>("Vesk.Analytics.DevToDevManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<MultiAnalyticsManager>("Vesk.Analytics.MultiAnalyticsManager")
        .Base<AAnalyticsImplementation>()
        .Factory();
    // The only one of the three implementations that lists IDependencyOwner besides what the
    // shared base contributes.
    types.Register<FirebaseAnalyticsImplementation>("Vesk.Analytics.FirebaseAnalyticsImplementation")
        .Base<AAnalyticsImplementation>()
        .Interface<Loader::IDependencyOwner>()
        .Factory();
    types.Register<MockAnalyticsImplementation>("Vesk.Analytics.MockAnalyticsImplementation")
        .Base<AAnalyticsImplementation>()
        .Factory();
    // Carries IAnalytics itself but has MonoBehaviour, not AAnalyticsImplementation, as its base,
    // so it does not count as one of the implementations above.
    types.Register<BaseAnalyticsManager>("Vesk.Analytics.BaseAnalyticsManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<IAnalytics>()
        .Factory();
    types
        .Register<EngagementTracking::IEngagementTimeTracker>(
            "Vesk.Analytics.EngagementTracking.IEngagementTimeTracker")
        .AsInterface();
    // A concrete tracker needs an entry of its own; this one only holds what such trackers share:
    // loading, the tracker contract and pause handling.
    types
        .Register<EngagementTracking::AEngagementTimeTracker>(
            "Vesk.Analytics.EngagementTracking.AEngagementTimeTracker")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<EngagementTracking::IEngagementTimeTracker>()
        .Interface<Core::GlobalManager::IApplicationPauseHandler>()
        .Abstract();
    types
        .Register<EngagementTracking::RetentionDaysCondition>(
            "Vesk.Analytics.EngagementTracking.RetentionDaysCondition")
        .Base<Conditions::AIntCondition>()
        .Factory();
    // Unlike RetentionDaysCondition it has no AIntCondition base, so it lists ICondition and the
    // field reader itself.
    types
        .Register<EngagementTracking::TotalEngagementTimeCondition>(
            "Vesk.Analytics.EngagementTracking.TotalEngagementTimeCondition")
        .Interface<Conditions::ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ABTesting::AbTestContextConfig>("Vesk.Analytics.ABTesting.AbTestContextConfig").Factory();
    // The only entry here with an attribute. The contract is built from the same type as the
    // entry, so both template arguments must be changed together.
    types.Register<ABTesting::ABTestContextSO>("Vesk.Analytics.ABTesting.ABTestContextSO")
        .Factory()
        .Attribute(JsonContractAttribute::Of<ABTesting::ABTestContextSO>());
    types.Register<ABTesting::AbTestContextVariable>("Vesk.Analytics.ABTesting.AbTestContextVariable")
        .Base<DataStructures::Variables::AVariable<>>()
        .Interface<Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
}

} // namespace Vesk::Analytics
