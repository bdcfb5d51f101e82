/*
 * Prepares and undoes the global state that content tests rely on. SetUp registers the modules,
 * creates a content folder and publishes a database over it as the addressable store; Write then
 * puts asset files there. TearDown needs a completed SetUp, since it uses the database without a
 * check.
 */
#include "data/testing/ContentFixture.h"

#include <fstream>

#include "data/DataModule.h"
#include "data/globaldata/GlobalData.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/values/UType.h"
#include "platform/assets/Addressables.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Data::Testing
{

void ContentFixture::SetUp()
{
    Engine::EngineFixture::SetUp();
    GlobalData::ResetForTests();
    auto& types = Engine::TypeRegistry::Global();
    RegisterDataModule(types, reboots);
    types.AddModule(Engine::ModuleInfo{"tests", "Tests", false, {"Vesk.Data"}});
    root = dataFolder() / "content";
    std::filesystem::create_directories(root);
    database = std::make_unique<Engine::AssetDatabase>(root);
    // The store gets a plain pointer while the fixture keeps ownership, so TearDown resets the
    // store before the database is destroyed.
    Engine::Addressables::SetDatabase(database.get());
}

void ContentFixture::TearDown()
{
    database->Clear();
    Saving::AJsonDataStorage::SetGlobalDataSource(nullptr);
    Saving::AJsonDataStorage::ClearJsonSerializer();
    Engine::Addressables::ResetForTests();
    GlobalData::ResetForTests();
    Engine::TypeConverterRegistry::Global().ResetToDefaults();
    Engine::EngineFixture::TearDown();
}

void ContentFixture::Write(const std::string& path, const std::string& json) const
{
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // An existing file is replaced, but a missing subfolder is not created.
    std::ofstream(root / path) << json;
}

std::string ContentFixture::ClassRef(std::type_index type)
{
    return DataStructures::UType::GetClassRef(type, Engine::TypeRegistry::Global());
}

} // namespace Vesk::Data::Testing
