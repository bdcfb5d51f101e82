#include "currency/CurrencyModule.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/CoreModule.h"
#include "data/DataModule.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace
{

std::multiset<std::string> MarkLabels(const Engine::RebootRegistry& reboots)
{
    std::multiset<std::string> labels;
    for (const Engine::RebootEntry& entry : reboots.Entries())
        labels.insert(entry.Label());
    return labels;
}

// The game calls this one function; a fixture that calls it registers what the game registers.
TEST(CurrencyModuleTest, RegistersEveryModuleBelowItWithEachModulesMarksOnce)
{
    Engine::TypeRegistry types;
    Engine::RebootRegistry reboots;
    Vesk::CurrencySystem::RegisterCurrencyModule(types, reboots);

    for (const char* module :
         {"platform", "core", "utils", "data", "view", "progression", "ui", "presentation", "currency"})
        EXPECT_NE(types.FindModule(module), nullptr) << module;
    const std::multiset<std::string> marks = MarkLabels(reboots);
    for (const char* mark : {"AGame.DestroyInstance", "SavingManager._instance", "ScreenManager.OnReboot"})
        EXPECT_EQ(marks.count(mark), 1u) << mark;

    // Calling it again, or a lower module's registration, adds nothing to either registry.
    const size_t typeCount = types.Types().size();
    Vesk::CurrencySystem::RegisterCurrencyModule(types, reboots);
    Vesk::Data::RegisterDataModule(types, reboots);
    Vesk::Core::RegisterCoreModule(types, reboots);
    EXPECT_EQ(MarkLabels(reboots), marks);
    EXPECT_EQ(types.Types().size(), typeCount);

    // A fresh reboot registry gets every mark again.
    Engine::RebootRegistry fresh;
    Vesk::CurrencySystem::RegisterCurrencyModule(types, fresh);
    EXPECT_EQ(MarkLabels(fresh), marks);
}

} // namespace
