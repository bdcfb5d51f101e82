/*
 * Runs data containers inside a test game and gives tests access to their encrypted files.
 * Container storages are static and outlive a game root, so they are disposed at both ends of a
 * test and between simulated runs. The file helpers share one password and salt, so text written
 * by WriteContainer can be read back by ContainerText.
 */
#include "data/testing/DataContainerTestSupport.h"

#include "data/encryption/Aes.h"
#include "data/encryption/Crypt.h"
#include "data/encryption/SaveSettings.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/saving/dirty/SavingManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Saving::Testing
{

using DataContainers::DataContainerDefinition;

void DataContainerFixture::SetUp()
{
    SaveFixture::SetUp();
    // Drops storages that earlier code may have left in the static table, before the new root
    // starts.
    DataContainerDefinition::DisposeContainerStorages();
    root = CreateGame();
    Step();
}

void DataContainerFixture::TearDown()
{
    // Disposing writes pending data, so it comes before the base fixture is torn down.
    DataContainerDefinition::DisposeContainerStorages();
    root.reset();
    SaveFixture::TearDown();
}

Engine::Ptr<DataContainerDefinition> DataContainerFixture::MakeDefinition(const std::string& uniqueFilePath,
                                                                          LoadMode loadMode)
{
    auto definition = Engine::MakeObject<DataContainerDefinition>();
    definition->SetName(uniqueFilePath);
    definition->SetUniqueFilePath(uniqueFilePath);
    definition->SetLoadMode(loadMode);
    // Called by hand once the path and load mode are set, so that enabling sees the final values.
    definition->OnEnable();
    return definition;
}

std::optional<std::string> DataContainerFixture::ContainerText(const std::string& uniqueFilePath) const
{
    const std::optional<std::string> stored = ReadSaveFile(uniqueFilePath + ".dat");
    if (!stored)
        return std::nullopt;
    std::string text;
    // A file that cannot be decrypted gives the same empty result as a missing one.
    if (!Crypt<Aes>(DataContainerDefinition::DataContainerPassword(), SaveSettings::SALT).Decrypt(*stored, text))
        return std::nullopt;
    return text;
}

Engine::Json DataContainerFixture::ContainerJson(const std::string& uniqueFilePath) const
{
    const std::optional<std::string> text = ContainerText(uniqueFilePath);
    return text ? Engine::ParseJson(*text) : Engine::Json();
}

void DataContainerFixture::WriteContainer(const std::string& uniqueFilePath, std::string_view plainText) const
{
    WriteSaveFile(uniqueFilePath + ".dat",
                  Crypt<Aes>(DataContainerDefinition::DataContainerPassword(), SaveSettings::SALT).Encrypt(plainText));
}

void DataContainerFixture::NextRun()
{
    // Quitting is simulated while the root still exists, and the storages are written out before
    // the saving manager and serializer are cleared.
    root->SimulateQuit();
    DataContainerDefinition::DisposeContainerStorages();
    Dirty::SavingManager::ClearInstance();
    AJsonDataStorage::ClearJsonSerializer();
    // The root is needed to reach its game object, so the pointers are dropped after the
    // destruction.
    Engine::DestroyImmediate(root->gameObject());
    root.reset();
    game.reset();
    Step();
    // Static game state is reset after the old game is gone and before the new one is created, so
    // the next run starts fresh.
    GameTests::AGame::ResetStaticState();
    root = CreateGame("NextRunGame");
    Step();
}

} // namespace Vesk::Saving::Testing
