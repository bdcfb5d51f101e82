/*
 * Registers the probe and save data classes with the global type registry, as one reflection
 * module, so they can be created and read through reflection.
 */
#include "liveops/testing/SeasonTestSupport.h"

namespace Vesk::Seasonality::Testing
{

void RegisterSeasonTestTypes()
{
    using namespace Vesk::Serialization;
    auto& types = Engine::TypeRegistry::Global();
    LiveOps::RegisterLiveopsModule(types, Engine::RebootRegistry::Global());
    // The fixture calls this in each SetUp while the registry is global, so finding the module
    // means that the types below were registered by an earlier test.
    if (types.FindModule("seasons_tests") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"seasons_tests", "SeasonTests", false, {"Vesk.LiveOps", "Vesk.Data"}});
    types.Register<ProbeModule>("SeasonTests.ProbeModule")
        .Base<TimedSeasonModule>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<ProbeModule>());
    types.Register<CounterModuleData>("SeasonTests.CounterModuleData")
        .Base<ASeasonModuleSaveData>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("test_counter"))
        .Attribute(JsonContractAttribute::Of<CounterModuleData>());
    types.Register<FlagModuleData>("SeasonTests.FlagModuleData")
        .Base<ASeasonModuleSaveData>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("test_flag"))
        .Attribute(JsonContractAttribute::Of<FlagModuleData>());
}

} // namespace Vesk::Seasonality::Testing
