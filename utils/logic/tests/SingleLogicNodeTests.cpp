/*
 * Checks the node that passes its question on to one linked node. LevelNode stands at the far end
 * and records the parameters it gets, so the tests can tell that the same object was handed
 * through. The remaining tests cover a node without a link and a link read from asset fields.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeRegistry.h"
#include "utils/logic/SingleLogicNode.h"

namespace
{

using namespace Vesk::Utils::Logic;

class LevelParams : public LogicParams
{
public:
    int level = 0;
};

// Answers true from level 3 on, and remembers what it was asked with.
class LevelNode : public BaseLogicNode<LevelParams>
{
public:
    bool GetState(const Engine::Ptr<LogicParams>& logicParams) override
    {
        lastAsked = logicParams;
        // The cast gives null for parameters of another type, such as the shared empty ones, and
        // the answer is then false instead of an error.
        auto level = std::dynamic_pointer_cast<LevelParams>(logicParams);
        return level != nullptr && level->level >= 3;
    }
    Engine::Ptr<LogicParams> lastAsked;
};

using SingleLevelNode = SingleLogicNode<LevelNode, LevelParams>;

TEST(SingleLogicNode, AnswersWithTheLinkedNodeForTheSameParameters)
{
    auto inner = Engine::MakeObject<LevelNode>();
    auto node = Engine::MakeObject<SingleLevelNode>();
    node->SetLogic(inner);
    auto params = Engine::MakeObject<LevelParams>();

    params->level = 2;
    EXPECT_FALSE(node->GetState(params));
    // The same object is changed from 2 to 5, crossing the limit of 3, so the answer turns true
    // without a new link.
    params->level = 5;
    ILogicState& state = *node;
    EXPECT_TRUE(state.GetState(params));
    EXPECT_EQ(inner->lastAsked, params);
    EXPECT_FALSE(node->GetState(LogicParams::EMPTY()));
    // Two calls must give the same pointer, not merely equal contents.
    EXPECT_EQ(LogicParams::EMPTY(), LogicParams::EMPTY());
}

TEST(SingleLogicNode, AMissingLinkIsAConfigurationError)
{
    SingleLevelNode node;
    EXPECT_EQ(node.Logic(), nullptr);
    EXPECT_THROW(node.GetState(LogicParams::EMPTY()), Engine::NullReferenceException);
}

TEST(SingleLogicNode, ReadsItsLinkFromTheAsset)
{
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(std::filesystem::temp_directory_path(), &registry);
    auto inner = Engine::MakeObject<LevelNode>();
    ASSERT_TRUE(database.Add(inner, "logic/Level.json", "level-guid"));
    auto node = Engine::MakeObject<SingleLevelNode>();
    Engine::AssetLoadContext context(database, registry, "logic/Single.json", node);
    // The link names the guid under which the node was added above, so the very same instance is
    // expected back.
    node->ReadFields(Engine::Json{{"_Logic", {{"$ref", "level-guid"}}}}, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(node->Logic(), inner);
}

} // namespace
