/*
 * Fills fresh type and reboot registries through the module's registration call, then looks types
 * up by name as content would. One test covers a repeated registration and a generic bundle
 * lookup, the other the remaining authored types and the registry's own validation. The registries
 * are local to a test, so the tests share no state through them.
 */
#include "utils/UtilsModule.h"

#include <gtest/gtest.h>

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "utils/arithmetic/IOperatorBundle.h"
#include "utils/singleton/GenericTypeUtils.h"

namespace
{

TEST(UtilsModuleTest, GenericCodeFindsTheOneBundleOfEachNumberType)
{
    Engine::TypeRegistry types;
    Engine::RebootRegistry reboots;
    Vesk::Utils::RegisterUtilsModule(types, reboots);
    Vesk::Utils::RegisterUtilsModule(types, reboots); // a second call keeps what is there

    Engine::Ptr<Vesk::Utils::NumericUtils::IOperatorBundle<float>> bundle;
    // Asserted rather than expected, because the next line dereferences the bundle and the test
    // must stop here without one.
    ASSERT_TRUE(Vesk::Utils::GenericTypeUtils::TryGetGenericMethodBundle(bundle, types));
    EXPECT_FLOAT_EQ(bundle->Add(1.5f, 2.0f), 3.5f);
    EXPECT_NE(types.Find("Vesk.Utils.NumberFormatting.LargeNumberFormatterDefinition"), nullptr);
    // Authored content makes these by name.
    for (const char* name : {"Vesk.Utils.GlobalLayerMask", "Vesk.Utils.PlatformObjectDisabler",
                             "Vesk.Utils.Pools.RegisterGlobalGameObjectPools", "Vesk.Utils.OpenWebsiteButton",
                             "Vesk.Utils.SyncObjectPosition", "Vesk.Utils.RandomAnimationBehaviour",
                             "Vesk.Utils.IOSDisableBitcodeSetting", "Vesk.Utils.CloudDiagnosticsUseFakeTokenSetting"})
        EXPECT_NE(types.Find(name), nullptr) << name;
}

TEST(UtilsModuleTest, RegistersTheAuthoredUtilityTypesOverRegisteredBases)
{
    Engine::TypeRegistry types;
    Engine::RebootRegistry reboots;
    Vesk::Utils::RegisterUtilsModule(types, reboots);

    for (const char* name : {"Vesk.Conditions.ICondition", "Vesk.Utils.RuntimeDefines.GlobalRuntimeDefines",
                             "Vesk.Utils.RuntimeDefines.RuntimeDefineCondition", "Vesk.NoiseGen.RigidNoiseSettings",
                             "Vesk.Utils.WordGenerating.WordGenerator", "Vesk.Utils.WordGenerating.MultiGenerationSet"})
        EXPECT_NE(types.Find(name), nullptr) << name;
    // The validation may also report types outside this module, so a problem fails the test just
    // when its text names one of the three areas.
    for (const std::string& problem : types.Validate())
        for (const char* area : {"Vesk.Utils", "Vesk.NoiseGen", "Vesk.Conditions"})
            EXPECT_EQ(problem.find(area), std::string::npos) << problem;
}

} // namespace
