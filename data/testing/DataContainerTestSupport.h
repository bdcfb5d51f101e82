#pragma once

// Test support of the data containers: a fixture with a running game root, definitions and variables made in code,
// the decrypted text of a container file, and a next run over the same save folder.

#include <optional>
#include <string>
#include <string_view>

#include "data/saving/datacontainers/DataContainerDefinition.h"
#include "data/testing/SaveTestSupport.h"
#include "platform/json/Json.h"
#include "platform/object/Object.h"

namespace Vesk::Saving::Testing
{

/// A save fixture with a started game root and an empty table of container storages; the storages are disposed
/// (writing what is pending) at the end of each test.
class DataContainerFixture : public SaveFixture
{
protected:
    using LoadMode = DataContainers::DataContainerDefinitionLoadMode;

    void SetUp() override;
    void TearDown() override;

    /// A definition of the file `uniqueFilePath`, enabled.
    Engine::Ptr<DataContainers::DataContainerDefinition> MakeDefinition(const std::string& uniqueFilePath,
                                                                        LoadMode loadMode = LoadMode::OnDemand);
    /// A variable of `definition` under `saveID`, enabled.
    template <class V>
    Engine::Ptr<V> MakeVariable(const Engine::Ptr<DataContainers::DataContainerDefinition>& definition,
                                const std::string& saveID)
    {
        auto variable = Engine::MakeObject<V>();
        variable->SetName(saveID);
        variable->SetSaveID(saveID);
        variable->SetContainerDefinition(definition);
        variable->OnEnable();
        return variable;
    }

    /// The decrypted text of the container file of `uniqueFilePath`, or none.
    std::optional<std::string> ContainerText(const std::string& uniqueFilePath) const;
    /// That text parsed, or null.
    Engine::Json ContainerJson(const std::string& uniqueFilePath) const;
    /// Writes a container file from its plain text, encrypted with the containers' password.
    void WriteContainer(const std::string& uniqueFilePath, std::string_view plainText) const;
    /// Ends this run as quitting does (every storage written and disposed) and starts the next over the same save
    /// folder: fresh statics, a new game root. The test's own objects are its to drop.
    void NextRun();

    Engine::Ptr<GameTests::TestGame> root;
};

} // namespace Vesk::Saving::Testing
