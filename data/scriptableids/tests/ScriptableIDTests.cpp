/*
 * Loads small JSON assets from a temporary content folder and checks that a collection of
 * identifiers resolves its references to the same asset objects the database finds by name. The
 * two test types are registered before the database loads, because the files name them in "$type".
 * The collection is then changed through a test accessor while a reference to its list is held, to
 * show that the list is not copied.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "data/scriptableids/ScriptableID.h"
#include "data/scriptableids/ScriptableIDCollection.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/testing/EngineFixture.h"

namespace ScriptableIDTests
{

using Vesk::DataStructures::ScriptableIDs::ScriptableID;

class ViewState : public ScriptableID
{
};
class ViewStates : public Vesk::DataStructures::ScriptableIDs::ScriptableIDCollection<ViewState>
{
public:
    // Exposes the protected list for changing, which the public Collection() does not allow
    // because it returns a const reference.
    std::vector<Engine::Ptr<ViewState>>& Authored() { return m_Collection; }
};

using ScriptableIDCollectionTest = Engine::EngineFixture;

TEST_F(ScriptableIDCollectionTest, ListsItsIdentifiersInOrderAndShowsLaterChanges)
{
    Engine::TypeRegistry types;
    types.AddModule(Engine::ModuleInfo{"tests", "Tests", false, {}});
    Engine::RegisterAssetTypes(types);
    types.Register<ScriptableID>("Tests.ScriptableID").Base<Engine::ScriptableObject>().Factory();
    types.Register<ViewState>("Tests.ViewState").Base<ScriptableID>().Factory();
    types.Register<ViewStates>("Tests.ViewStates").Base<Engine::ScriptableObject>().Factory();
    const auto root = dataFolder() / "content";
    std::filesystem::create_directories(root);
    std::ofstream(root / "Open.json") << R"({"$type": "Tests.ViewState"})";
    std::ofstream(root / "Closed.json") << R"({"$type": "Tests.ViewState"})";
    std::ofstream(root / "States.json")
        << R"({"$type": "Tests.ViewStates", "_Collection": [{"$ref": "Open"}, {"$ref": "Closed"}, {"$ref": "Open"}]})";
    Engine::AssetDatabase database(root, &types);
    EXPECT_EQ(database.LoadAll(), 3);

    auto states = database.Get<ViewStates>("States");
    ASSERT_NE(states, nullptr);
    const auto& view = states->Collection();
    ASSERT_EQ(view.size(), 3u);
    EXPECT_EQ(view[0], database.Find("Open"));
    EXPECT_EQ(view[1], database.Find("Closed"));
    // "Open" is listed twice in States.json, so entries 0 and 2 are the same asset: duplicates are
    // kept.
    EXPECT_EQ(view[0], view[2]);
    EXPECT_NE(view[0], view[1]);
    // The held reference sees the removal, so its size goes from 3 to 2.
    states->Authored().pop_back();
    EXPECT_EQ(view.size(), 2u);
    database.Clear();
}

} // namespace ScriptableIDTests
