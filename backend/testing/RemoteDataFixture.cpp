/*
 * Builds and clears the state each remote data test runs in. SetUp resets static state, registers
 * the types, writes a global data file with one registered object, loads it, then puts an
 * in-memory provider in place of that object. The order matters: the types and the data source are
 * in place before LoadAll reads the file, and the override needs the loaded entry. TearDown runs
 * the other way.
 */
#include "backend/testing/RemoteDataFixture.h"

#include "backend/BackendModule.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataRecord.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/testing/SaveTestSupport.h"
#include "platform/scene/GameObject.h"

namespace Vesk::RemoteData::Testing
{

void RemoteDataFixture::SetUp()
{
    ContentFixture::SetUp();
    Core::GlobalManager::AGame::ResetStaticState();
    Backend::RegisterBackendModule(Engine::TypeRegistry::Global(), reboots);
    Saving::AJsonDataStorage::ClearJsonSerializer();
    Saving::AJsonDataStorage::SetGlobalDataSource(std::make_shared<Saving::Testing::LoadedGlobalData>());
    Write("GlobalData.json", R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [{"_Type": )"
                             R"({"_ClassRef": ")" +
                                 ClassRef(typeid(DataParserDefinitionsProvider)) +
                                 R"("}, "_BaseTypes": [], "_AssetReference": ""}]})");
    database->LoadAll();
    parsers = Engine::MakeObject<DataParserDefinitionsProvider>();
    holder = Engine::MakeObject<RemoteDataHolder>();
    parsers->SetDefinitions({holder});
    // front() is the single entry written to the JSON above, so a second entry there must come
    // after it.
    Data::GlobalData::Instance()->RegisteredScriptableObjects().front()->SetRuntimeOverride(parsers);
    game = Engine::GameObject::Create("Game")->AddComponent<FirstOpenGame>();
}

void RemoteDataFixture::TearDown()
{
    game.reset();
    ContentFixture::TearDown();
    Core::GlobalManager::AGame::ResetStaticState();
}

Engine::Ptr<RemoteDataManager> RemoteDataFixture::CreateManager()
{
    return Engine::GameObject::Create("RemoteData")->AddComponent<RemoteDataManager>();
}

} // namespace Vesk::RemoteData::Testing
