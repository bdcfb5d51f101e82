/*
 * Registers the definition and loader types in the global registry, then checks by name and by C++
 * type that the loader's definitions sit on the shared base.
 */
#include <gtest/gtest.h>

#include "core/definitions/AUniqueDefinition.h"
#include "core/definitions/DefinitionTypes.h"
#include "core/loader/LoaderTypes.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"

namespace
{

using Vesk::Data::AUniqueDefinition;

using AUniqueDefinitionTest = Engine::EngineFixture;

TEST_F(AUniqueDefinitionTest, TheLoaderDefinitionsShareTheBaseUnderItsCurrentAndFormerName)
{
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    Vesk::Core::Data::RegisterDefinitionTypes(types);
    Vesk::Loader::RegisterLoaderTypes(types);

    const Engine::TypeInfo* base = types.Find("Vesk.Data.AUniqueDefinition");
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->IsAbstract);
    // Compares pointers, so the former name must lead to the very same entry; a second
    // registration with equal contents would fail.
    EXPECT_EQ(types.Find("Vesk.Loader.ALoaderDefinition"), base);
    EXPECT_EQ(types.Find<AUniqueDefinition>(), base);
    for (const char* loaderType :
         {"Vesk.Loader.LoadSetupDefinition", "Vesk.Loader.LoadGroupDefinition", "Vesk.Loader.ALoadItemDefinition"})
    {
        const Engine::TypeInfo& type = types.Resolve(loaderType);
        // Class and interface are checked separately, and the streamed name tells which of the
        // three loader types failed.
        EXPECT_TRUE(types.IsAssignableFrom(typeid(AUniqueDefinition), type.Type)) << loaderType;
        EXPECT_TRUE(types.IsAssignableFrom(typeid(Vesk::Data::IUniqueDefinition), type.Type)) << loaderType;
    }
}

} // namespace
