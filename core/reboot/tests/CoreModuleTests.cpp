/*
 * Registers the core module with the global type registry and checks what arrives there: the
 * module and its reference, a component type that can be created by name, the base class of a mark
 * type, and the reboot marks with their orders. A second registration must then succeed and give
 * the same number of marks.
 */
#include "core/CoreModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/addressables/AwakeAsyncSceneLoader.h"
#include "core/reboot/ClearOnRebootAttribute.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/testing/EngineFixture.h"

namespace
{

using CoreModuleTest = Engine::EngineFixture;

TEST_F(CoreModuleTest, RegistersTheCoreModuleItsTypesAndItsMarks)
{
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    // A local registry starts empty, so the list checked below holds just the marks of this one
    // call.
    Engine::RebootRegistry reboots;
    Vesk::Core::RegisterCoreModule(types, reboots);

    const Engine::ModuleInfo* core = types.FindModule("core");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->FullName, "Vesk.Core");
    EXPECT_TRUE(core->References("Engine.Platform"));
    // Only the core's own types are judged: the platform leaves the root object type out.
    for (const std::string& problem : types.Validate())
        EXPECT_EQ(problem.find("Vesk.Core"), std::string::npos) << problem;

    Engine::Ptr<Engine::Component> loader =
        types.Create<Engine::Component>(types.Resolve("Vesk.Core.Addressables.AwakeAsyncSceneLoader"));
    // Create hands back a base pointer, so the downcast is what proves that the name resolves to
    // the loader class itself.
    EXPECT_NE(std::dynamic_pointer_cast<Vesk::Core::Addressables::AwakeAsyncSceneLoader>(loader), nullptr);
    EXPECT_TRUE(types.IsAssignableFrom(typeid(Vesk::Core::GlobalManager::Reboot::ARebootAttribute),
                                       typeid(Vesk::Core::GlobalManager::Reboot::ClearOnRebootAttribute)));

    std::vector<std::string> marks;
    for (const Engine::RebootEntry& entry : reboots.Entries())
        marks.push_back(std::to_string(entry.Order) + " " + entry.Label());
    // Sequence counts as well as content: the tween mark at -1200 has to come ahead of the -200
    // entry.
    EXPECT_EQ(marks, (std::vector<std::string>{"-1200 TweenUtility.OnGameReboot", "-200 AGame.DestroyInstance",
                                               "-100 BaseLoaderController.OnRebootGame", "0 AGame._whenLoadedPromise",
                                               "1000 EnhancedScriptableObject.OnReboot"}));

    // The types are kept on a second call; the marks go to the registry given.
    Engine::RebootRegistry fresh;
    EXPECT_NO_THROW(Vesk::Core::RegisterCoreModule(types, fresh));
    EXPECT_EQ(fresh.Count(), reboots.Count());
}

} // namespace
