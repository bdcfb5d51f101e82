/*
 * Registers the progression module into empty registries and checks that a selection of its types
 * can be found, that two of them count as update handlers, and that validation reports nothing
 * about the module's own areas.
 */
#include "progression/ProgressionModule.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "progression/sequences/GlobalSequencer.h"
#include "progression/timers/TimerManager.h"

namespace ProgressionModuleTests
{

TEST(ProgressionModuleTest, RegistersItsTypesOverRegisteredBases)
{
    Engine::TypeRegistry types;
    Engine::RebootRegistry reboots;
    Vesk::Progression::RegisterProgressionModule(types, reboots);
    // The second call is deliberate: registering twice must leave the registry as usable as
    // registering once.
    Vesk::Progression::RegisterProgressionModule(types, reboots);

    for (const char* name :
         {"Vesk.Unlockables.IRequirement", "Vesk.Unlockables.ABoolRequirement", "Vesk.Unlockables.BaseUnlocker",
          "Vesk.Conditions.AIntCondition", "Vesk.ControlExpressions.ControlExpressionsManager",
          "Vesk.Modifiers.ModifierManager", "Vesk.Modifiers.AFloatModifier", "Vesk.Modifiers.IModifierReceiver",
          "Vesk.Modifiers.LinearLevelableModifierTemplate", "Vesk.Modifiers.TotalLevelableModifierLocalizer",
          "Vesk.SequenceActions.IGlobalSequencer", "Vesk.SequenceActions.GlobalSequencer",
          "Vesk.SequenceActions.TweenSequenceAction", "Vesk.Timer.TimerManager", "Vesk.Timer.SimpleTimerView",
          "Vesk.TaskQueue.TaskQueueDefinition"})
        EXPECT_NE(types.Find(name), nullptr) << name;
    // The frame's update handlers are interfaces of the core.
    using Vesk::Core::GlobalManager::IUpdateHandler;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((types.IsAssignableFrom<IUpdateHandler, Vesk::Timer::TimerManager>()));
    EXPECT_TRUE((types.IsAssignableFrom<IUpdateHandler, Vesk::SequenceActions::GlobalSequencer>()));
    // Validation may report problems elsewhere, as the core types were not registered separately
    // here. Only a message that contains one of the listed area names fails the test.
    for (const std::string& problem : types.Validate())
        for (const char* area : {"Vesk.Conditions", "Vesk.Unlockables", "Vesk.ControlExpressions", "Vesk.Modifiers",
                                 "Vesk.SequenceActions", "Vesk.Timer", "Vesk.TaskQueue"})
            EXPECT_EQ(problem.find(area), std::string::npos) << problem;
}

} // namespace ProgressionModuleTests
