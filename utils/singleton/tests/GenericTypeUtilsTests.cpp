/*
 * Checks that a lookup creates the single registered implementation of an interface and fails with
 * a logged error on none or two. Each test adds its implementations to the fixture's own registry,
 * which starts with a module and the interface, and passes that registry in place of the global
 * one. Errors are read back from a memory sink.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/diagnostics/Log.h"
#include "platform/reflection/TypeBuilder.h"
#include "utils/singleton/GenericTypeUtils.h"

namespace BundleTests
{

class IBundle
{
public:
    virtual ~IBundle() = default;
    virtual int Id() const = 0;
};
class OnlyBundle : public IBundle
{
public:
    int Id() const override { return 1; }
};
class SecondBundle : public IBundle
{
public:
    int Id() const override { return 2; }
};

class GenericTypeUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Logger::SetStderrEnabled(false);
        Engine::Logger::AddSink(sink);
        Engine::ModuleInfo module;
        module.Name = "Cogfront";
        registry.AddModule(module);
        registry.Register<IBundle>("Tests.IBundle").AsInterface();
    }
    void TearDown() override
    {
        // The logger is shared by the whole process, so both settings are undone for the tests
        // that follow.
        Engine::Logger::RemoveSink(sink);
        Engine::Logger::SetStderrEnabled(true);
    }

    std::shared_ptr<Engine::MemoryLogSink> sink = std::make_shared<Engine::MemoryLogSink>();
    Engine::TypeRegistry registry;
};

TEST_F(GenericTypeUtilsTest, TheOneImplementationIsCreated)
{
    registry.Register<OnlyBundle>("Tests.OnlyBundle").Interface<IBundle>().Factory();
    Engine::Ptr<IBundle> bundle;
    ASSERT_TRUE(Vesk::Utils::GenericTypeUtils::TryGetGenericMethodBundle(bundle, registry));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Id(), 1);
}

TEST_F(GenericTypeUtilsTest, NoImplementationIsAnError)
{
    // Filled beforehand, to show that a failed lookup clears the pointer.
    Engine::Ptr<IBundle> bundle = std::make_shared<OnlyBundle>();
    EXPECT_FALSE(Vesk::Utils::GenericTypeUtils::TryGetGenericMethodBundle(bundle, registry));
    EXPECT_EQ(bundle, nullptr);
    // The message carries the type's own name, not the registered Tests.IBundle.
    EXPECT_TRUE(sink->Contains("No implementation of IBundle found!"));
}

TEST_F(GenericTypeUtilsTest, TwoImplementationsAreAnError)
{
    registry.Register<OnlyBundle>("Tests.OnlyBundle").Interface<IBundle>().Factory();
    registry.Register<SecondBundle>("Tests.SecondBundle").Interface<IBundle>().Factory();
    Engine::Ptr<IBundle> bundle;
    // Two candidates fail the count check before either is created.
    EXPECT_FALSE(Vesk::Utils::GenericTypeUtils::TryGetGenericMethodBundle(bundle, registry));
    EXPECT_EQ(bundle, nullptr);
    EXPECT_TRUE(sink->Contains("There are multiple implementations of IBundle, this is not allowed!"));
}

} // namespace BundleTests
