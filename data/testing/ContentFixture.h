#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/testing/EngineFixture.h"

namespace Vesk::Data::Testing
{

/// An engine per test with the core and data modules registered and a module "Tests" (which sees Vesk.Data) to
/// register the test's types in; a content folder whose asset database is the addressable store. Afterwards the
/// database is cleared, and global data, the shared save serializer (with its source) and the text converters
/// attached to types are reset.
class ContentFixture : public Engine::EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes an asset file under the content folder.
    void Write(const std::string& path, const std::string& json) const;
    /// The class reference a record of global data names `type` by.
    static std::string ClassRef(std::type_index type);

    Engine::RebootRegistry reboots;
    std::filesystem::path root;
    std::unique_ptr<Engine::AssetDatabase> database;
};

} // namespace Vesk::Data::Testing
