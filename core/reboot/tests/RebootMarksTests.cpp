/*
 * Checks how reboot marks are found, ordered and run, without changing scenes. The fixture builds
 * its own type registry with a platform module, the core, a user module and a run-time generated
 * one, and hands it to GameRebootUtility next to a separate reboot registry that tests fill
 * themselves. Marked functions write to a shared journal, while cleared members are read back from
 * their static fields, so a test can tell both what ran and in which sequence.
 */
#include "core/reboot/GameRebootUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreModule.h"
#include "core/reboot/ClearOnRebootAttribute.h"
#include "core/reboot/ExecuteOnRebootAttribute.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/testing/EngineFixture.h"

using namespace Vesk::Core::GlobalManager::Reboot;

namespace
{

// The marked functions are static and cannot reach the fixture, so they share this function-local
// static. It lives on from test to test, which is why SetUp empties it.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Belongs to the platform module, so its mark must have no effect: the value stays 1 through a
// run.
struct EngineSide
{
    static inline int s_Value = 1;
};

// Offers the scan different sorts of marked member: two static fields, a static method, an
// instance field it has to pass over, and s_Current, which is registered only as a property with a
// getter and a setter.
struct Saves
{
    static inline int s_Count = 5;
    static inline std::shared_ptr<int> s_Cache;
    static inline int s_Current = 9;
    int m_Instance = 4;
    static void Clear() { Journal().push_back("Saves.Clear"); }
};

struct Screens
{
    // Awaited: the reboot goes on three frames later.
    static Engine::Task<void> OnReboot()
    {
        // Written before the first await, so this entry appears as soon as the mark is called.
        Journal().push_back("Screens.OnReboot");
        co_await Engine::Tasks::DelayFrame(3);
        Journal().push_back("Screens.OnReboot done");
    }
};

// Registered as a non-public type with order 1000, so it shows both that such types are scanned
// and that a high order runs last.
struct Hidden
{
    static inline bool s_Flag = true;
};

struct Generated
{
    static inline int s_Value = 1;
};

// Derives straight from the base and is neither a clear nor an execute mark, which gives the
// action name its fallback case.
class OtherMark : public ARebootAttribute
{
};

class RebootMarksTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        Journal().clear();
        // These statics keep their values between tests. They go back to non-default values here,
        // so that a later 0 or null can only come from a clear.
        Saves::s_Count = 5;
        Saves::s_Current = 9;
        Saves::s_Cache = std::make_shared<int>(1);
        EngineSide::s_Value = 1;
        Generated::s_Value = 1;

        types.AddModule(Engine::ModuleInfo{"platform", "Engine.Platform", false, {}});
        types.Register<EngineSide>("Engine.EngineSide")
            .StaticField("s_Value", &EngineSide::s_Value)
            .MemberAttribute(ClearOnRebootAttribute());
        // The core's own marks go to a throwaway registry, which keeps them out of the entry lists
        // that the tests compare.
        Engine::RebootRegistry coreMarks;
        Vesk::Core::RegisterCoreModule(types, coreMarks);

        types.AddModule(Engine::ModuleInfo{"game", "Cogfront.Game", false, {"Vesk.Core"}});
        types.Register<Saves>("Cogfront.Saves")
            .StaticField("s_Count", &Saves::s_Count)
            .MemberAttribute(ClearOnRebootAttribute(RebootPhase::SaveDataClear))
            .StaticField("s_Cache", &Saves::s_Cache, Engine::MemberAccess::NonPublic)
            .MemberAttribute(ClearOnRebootAttribute())
            .Method("Clear", &Saves::Clear)
            .MemberAttribute(ExecuteOnRebootAttribute())
            .Field("m_Instance", &Saves::m_Instance)
            .MemberAttribute(ClearOnRebootAttribute())
            .StaticProperty(
                "Current", [] { return Saves::s_Current; }, [](int value) { Saves::s_Current = value; })
            .MemberAttribute(ClearOnRebootAttribute());
        types.Register<Screens>("Cogfront.Screens")
            .Method("OnReboot", &Screens::OnReboot)
            .MemberAttribute(ExecuteOnRebootAttribute(RebootPhase::ScreensUnload));
        types.Register<Hidden>("Cogfront.Hidden")
            .NonPublic()
            .StaticField("s_Flag", &Hidden::s_Flag)
            .MemberAttribute(ClearOnRebootAttribute(1000));

        types.AddModule(Engine::ModuleInfo{"generated", "Cogfront.Generated", true, {"Vesk.Core"}});
        types.Register<Generated>("Cogfront.Generated.Holder")
            .StaticField("s_Value", &Generated::s_Value)
            .MemberAttribute(ClearOnRebootAttribute());
    }

    void Record(int order, const std::string& name)
    {
        // The lambda copies the name, because it runs after this call has returned.
        reboots.ExecuteOnReboot(order, "Registry", name, [name] { Journal().push_back("Registry." + name); });
    }

    static std::vector<std::string> Labels(const std::vector<Engine::RebootEntry>& entries)
    {
        std::vector<std::string> labels;
        for (const Engine::RebootEntry& entry : entries)
            labels.push_back(entry.Label());
        return labels;
    }

    Engine::TypeRegistry types;
    Engine::RebootRegistry reboots;
};

TEST_F(RebootMarksTest, MarksTakeTheirOrderFromTheConstructor)
{
    struct Case
    {
        const char* Name;
        int Order;
        int Expected;
    };
    // A mark without arguments gets order 0, and a named phase must give the number of its enum
    // value, such as -100 for ManagersUnload.
    const std::vector<Case> cases = {
        {"no arguments", ClearOnRebootAttribute().Order(), 0},
        {"explicit order", ExecuteOnRebootAttribute(1000).Order(), 1000},
        {"ManagersUnload", ClearOnRebootAttribute(RebootPhase::ManagersUnload).Order(), -100},
        {"ScreensUnload", ExecuteOnRebootAttribute(RebootPhase::ScreensUnload).Order(), -1000},
        {"GameInstanceDestroy", ExecuteOnRebootAttribute(RebootPhase::GameInstanceDestroy).Order(), -200},
        {"SaveDataClear", ClearOnRebootAttribute(RebootPhase::SaveDataClear).Order(), -50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Order, c.Expected) << c.Name;
}

TEST_F(RebootMarksTest, ActionNamesTellTheMarkKinds)
{
    const ClearOnRebootAttribute clear;
    const ExecuteOnRebootAttribute execute;
    const OtherMark other;
    EXPECT_EQ(GameRebootUtility::GetAttributeActionName(&clear), "Clear");
    EXPECT_EQ(GameRebootUtility::GetAttributeActionName(&execute), "Execute");
    EXPECT_EQ(GameRebootUtility::GetAttributeActionName(&other), "Unknown");
    EXPECT_EQ(GameRebootUtility::GetAttributeActionName(nullptr), "Unknown");
}

TEST_F(RebootMarksTest, ScanFindsStaticMarkedMembersOfUserModulesOnly)
{
    std::vector<std::string> found;
    for (const auto& [member, attribute] : GameRebootUtility::GetMembersWithAttribute<ARebootAttribute>(types))
        found.push_back(member->Name + ":" + GameRebootUtility::GetAttributeActionName(attribute) + ":" +
                        std::to_string(attribute->Order()));
    // Not the engine module, not the generated one, not the instance field; non-public members and types count.
    EXPECT_EQ(found, (std::vector<std::string>{"s_Count:Clear:-50", "s_Cache:Clear:0", "Clear:Execute:0",
                                               "Current:Clear:0", "OnReboot:Execute:-1000", "s_Flag:Clear:1000"}));
    // Asking for the derived kind narrows the scan to Saves.Clear and Screens.OnReboot.
    EXPECT_EQ(GameRebootUtility::GetMembersWithAttribute<ExecuteOnRebootAttribute>(types).Count(), 2);
}

TEST_F(RebootMarksTest, EntriesRunByOrderWithRegistryEntriesBeforeScannedOnesOfTheSameOrder)
{
    Record(0, "zeroA");
    Record(-100, "managers");
    Record(-1000, "screens");
    Record(0, "zeroB");
    // The two sources meet at -1000 and at 0. At 0, zeroA and zeroB keep their registration order
    // and precede the scanned s_Cache, Clear and Current, while s_Count at -50 falls between
    // managers and zeroA.
    EXPECT_EQ(Labels(GameRebootUtility::CollectRebootEntries(types, reboots)),
              (std::vector<std::string>{"Registry.screens", "Screens.OnReboot", "Registry.managers", "Saves.s_Count",
                                        "Registry.zeroA", "Registry.zeroB", "Saves.s_Cache", "Saves.Clear",
                                        "Saves.Current", "Hidden.s_Flag"}));
}

TEST_F(RebootMarksTest, AwaitedMarksDelayTheNextAndFailuresAreLoggedWithoutStoppingTheRun)
{
    Record(-1000, "screens");
    Record(-100, "managers");
    // Throws at -60, just before s_Count is cleared at -50, so the 0 checked later shows that the
    // run went on.
    reboots.ExecuteOnReboot(-60, "Registry", "throws", [] { throw Engine::InvalidOperationException("boom"); });
    reboots.ExecuteOnRebootAwaited(0, "Registry", "failsLater", []() -> Engine::Task<void> {
        co_await Engine::Tasks::NextFrame();
        throw Engine::InvalidOperationException("late boom");
    });
    Record(0, "afterFailure");

    // The task runs up to its first real wait inside this call, so two journal entries exist
    // before a frame has been stepped.
    Engine::Task<void> run = GameRebootUtility::InvokeRebootAttributes(types, reboots);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Registry.screens", "Screens.OnReboot"}));
    Step(2);
    EXPECT_EQ(Journal().size(), 2u);
    // On the third frame the delay ends, and the run carries on in that same frame through -100,
    // the throw at -60 and the clear at -50, until failsLater suspends it at 0.
    Step(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Registry.screens", "Screens.OnReboot", "Screens.OnReboot done",
                                                   "Registry.managers"}));
    EXPECT_EQ(Saves::s_Count, 0);
    EXPECT_NE(Saves::s_Cache, nullptr); // order 0 waits for the failing awaited mark
    Step(1);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // Saves.Clear is the last mark to write to the journal but not the last to run: s_Current and
    // s_Flag are reset after it without an entry.
    EXPECT_EQ(Journal().back(), "Saves.Clear");
    EXPECT_EQ(Journal()[Journal().size() - 2], "Registry.afterFailure");
    EXPECT_EQ(Saves::s_Cache, nullptr);
    EXPECT_EQ(Saves::s_Current, 0) << "a marked static property is reset through its setter";
    EXPECT_FALSE(Hidden::s_Flag);
    EXPECT_EQ(EngineSide::s_Value, 1);
    EXPECT_EQ(Generated::s_Value, 1);
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception, "InvalidOperationException: boom"), 1);
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception, "InvalidOperationException: late boom"), 1);
}

} // namespace
