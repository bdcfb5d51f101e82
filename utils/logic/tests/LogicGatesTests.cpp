/*
 * Checks the gates as plain functions over lists of nodes, then as a node that holds its gate and
 * inputs. Both rest on FixedNode, which answers a preset state and records each call, so a test
 * can see which inputs were asked and with what. The fixture tests add reading the gate and its
 * inputs through an asset load context, including a gate number that is reported on load and fails
 * when asked.
 */
#include "utils/logic/LogicGates.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"
#include "utils/logic/GateLogicNode.h"

namespace Vesk::Utils::Logic
{
namespace
{

// A node with a fixed state that counts how often it was asked and keeps the last parameters.
class FixedNode : public BaseLogicNode<LogicParams>
{
public:
    explicit FixedNode(bool initial = false) : state(initial) {}
    bool GetState(const Engine::Ptr<LogicParams>& logicParams) override
    {
        ++asked;
        lastParams = logicParams;
        return state;
    }
    bool state;
    int asked = 0;
    Engine::Ptr<LogicParams> lastParams;
};

using Inputs = std::vector<Engine::Ptr<BaseLogicNode<>>>;

// Builds one FixedNode per state, in the given order, which matters to the tests of early
// stopping.
Inputs Nodes(std::initializer_list<bool> states)
{
    Inputs inputs;
    for (bool state : states)
        inputs.push_back(Engine::MakeObject<FixedNode>(state));
    return inputs;
}

// The cast gives null for another node type, so this fits only lists made of FixedNode.
int Asked(const Engine::Ptr<BaseLogicNode<>>& node) { return std::dynamic_pointer_cast<FixedNode>(node)->asked; }

TEST(LogicGates, EachGateCombinesItsInputs)
{
    struct Case
    {
        std::initializer_list<bool> inputs;
        // AND, OR, XOR, NAND, NOR, XNOR, TRUE, FALSE
        std::array<bool, 8> expected;
    };
    // With no inputs AND, OR and XOR are false, so their negations are true. The row of three true
    // inputs tells XOR from parity, which would give true there.
    const Case cases[] = {
        {{}, {false, false, false, true, true, true, true, false}},
        {{true}, {true, true, true, false, false, false, true, false}},
        {{false}, {false, false, false, true, true, true, true, false}},
        {{true, false}, {false, true, true, true, false, false, true, false}},
        {{true, true}, {true, true, false, false, false, true, true, false}},
        {{true, true, true}, {true, true, false, false, false, true, true, false}},
        {{false, false, true}, {false, true, true, true, false, false, true, false}},
    };
    for (const Case& c : cases)
        for (int gate = 0; gate < 8; ++gate)
        {
            const Inputs inputs = Nodes(c.inputs);
            EXPECT_EQ(LogicGates::GetState(static_cast<LogicGate>(gate), inputs), c.expected[gate])
                << "gate " << gate << " over " << c.inputs.size() << " inputs";
        }
    // The typed null pointer picks the overload for pointers; a bare nullptr would not tell the
    // template its list type.
    const Inputs* missing = nullptr;
    EXPECT_FALSE(LogicGates::GetState(LogicGate::AND, missing));
    EXPECT_TRUE(LogicGates::GetState(LogicGate::NOR, missing));
}

TEST(LogicGates, InputsAreAskedOnlyAsFarAsTheAnswerNeeds)
{
    const Inputs andInputs = Nodes({false, true});
    EXPECT_FALSE(LogicGates::GetState(LogicGate::AND, andInputs));
    EXPECT_EQ(Asked(andInputs[1]), 0);

    const Inputs orInputs = Nodes({true, false});
    // NOR negates the result of OR, so it stops where OR does, at the first true input.
    EXPECT_FALSE(LogicGates::GetState(LogicGate::NOR, orInputs));
    EXPECT_EQ(Asked(orInputs[1]), 0);

    const Inputs xorInputs = Nodes({true, true, true});
    EXPECT_FALSE(LogicGates::GetState(LogicGate::XOR, xorInputs));
    // The second true input already rules out "exactly one", so the third is left alone.
    EXPECT_EQ(Asked(xorInputs[2]), 0);

    const Inputs constantInputs = Nodes({true});
    EXPECT_TRUE(LogicGates::GetState(LogicGate::TRUE, constantInputs));
    EXPECT_FALSE(LogicGates::GetState(LogicGate::FALSE, constantInputs));
    EXPECT_EQ(Asked(constantInputs[0]), 0);
}

TEST(LogicGates, AnUnknownGateOrAMissingInputIsAnError)
{
    const Inputs inputs = Nodes({true});
    try
    {
        // 8 is the first number after FALSE = 7, so no case of the switch takes it and the error
        // is thrown.
        LogicGates::GetState(static_cast<LogicGate>(8), inputs);
        ADD_FAILURE() << "no error";
    }
    catch (const Engine::ArgumentOutOfRangeException& error)
    {
        EXPECT_EQ(error.ParamName(), "gate");
        EXPECT_NE(std::string(error.what()).find("Actual value was 8."), std::string::npos);
    }
    // The first input is true so that AND goes on to the gap; a false one would end the walk
    // before the null is seen.
    const Inputs withGap{Engine::MakeObject<FixedNode>(true), nullptr};
    EXPECT_THROW(LogicGates::GetState(LogicGate::AND, withGap), Engine::NullReferenceException);
}

// A parameter type of its own, with nothing in it: the tests compare only which instance arrives.
class LevelParams : public LogicParams
{
};

using GateNodeTest = Engine::EngineFixture;

TEST_F(GateNodeTest, AGateNodePassesItsParametersToEveryInputItAsks)
{
    auto first = Engine::MakeObject<FixedNode>(true);
    auto second = Engine::MakeObject<FixedNode>(false);
    GateLogicNode<LevelParams> node;
    node.SetGate(LogicGate::XNOR);
    // The inputs are held as untyped nodes, so nodes for LogicParams fit under a gate for
    // LevelParams.
    node.SetInputs({first, second});
    auto params = Engine::MakeObject<LevelParams>();

    // One of the two inputs is true, so XOR is true and XNOR false. A single true input does not
    // settle XOR, so the second node is asked too.
    EXPECT_FALSE(node.GetState(params));
    EXPECT_EQ(first->lastParams, params);
    EXPECT_EQ(second->lastParams, params);
}

TEST_F(GateNodeTest, AGateNodeReadsItsGateAndInputsAndReportsABadGate)
{
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(dataFolder(), &registry);
    auto yes = Engine::MakeObject<FixedNode>(true);
    auto no = Engine::MakeObject<FixedNode>(false);
    ASSERT_TRUE(database.Add(yes, "logic/Yes.json", "yes-guid"));
    ASSERT_TRUE(database.Add(no, "logic/No.json", "no-guid"));

    auto node = Engine::MakeObject<GateLogicNode<LevelParams>>();
    Engine::AssetLoadContext context(database, registry, "logic/Gate.json", node);
    // Gate 1 is OR. The first input is linked by its guid, the second by its path without ".json",
    // so both forms of reference are covered.
    context.ReadFieldsOf(*node,
                         Engine::Json{{"_Gate", 1}, {"_Inputs", {{{"$ref", "no-guid"}}, {{"$ref", "logic/Yes"}}}}});
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(node->Gate(), LogicGate::OR);
    ASSERT_EQ(node->Inputs().size(), 2u);
    // The inputs keep the file's order: the false node is asked first, then the true one decides
    // OR.
    EXPECT_TRUE(node->GetState(LogicParams::EMPTY()));

    auto bad = Engine::MakeObject<GateLogicNode<LevelParams>>();
    Engine::AssetLoadContext badContext(database, registry, "logic/Bad.json", bad);
    // 12 is reported but still stored in the node, which is why GetState throws below.
    badContext.ReadFieldsOf(*bad, Engine::Json{{"_Gate", 12}});
    EXPECT_EQ(badContext.NonFatalErrorCount(), 1);
    EXPECT_TRUE(log().ContainsFragment("'_Gate' is not a logic gate"));
    EXPECT_THROW(bad->GetState(LogicParams::EMPTY()), Engine::ArgumentOutOfRangeException);
    database.Clear();
}

} // namespace
} // namespace Vesk::Utils::Logic
