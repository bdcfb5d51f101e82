/*
 * Checks how a dirty request climbs from a leaf through its parents' listeners to a root and its
 * variable, and what the container holds afterwards. A variable's load calls the root's
 * `Initialize`, which registers the squads, and each squad registers its units in turn. Nodes
 * added after that load have to be attached by hand, or their requests end at themselves. The
 * tests raise flags on nodes, read the variable's flag at once, and look at the container's JSON
 * after `Step` when the flag waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/saving/savetree/APersistentSaveNode.h"
#include "data/saving/savetree/APersistentSaveRoot.h"
#include "data/saving/savetree/APersistentTreeVariable.h"
#include "data/serialization/JsonSerializer.h"
#include "data/testing/DataContainerTestSupport.h"

namespace Vesk::Saving::SaveTree::SaveTreeTests
{
namespace
{

using Dirty::DirtyFlag;
using Engine::LogLevel;
using Serialization::JsonDescription;

// The leaf of the test trees: it has no children, so it relies on the empty `OnRegistered` of its
// base.
class Unit final : public APersistentSaveNode
{
public:
    // Units that a test creates without setting a level are written with this default, as
    // `{"Level":1}`.
    int m_Level = 1;
    static void DescribeJson(JsonDescription<Unit>& json) { json.Member("Level", &Unit::m_Level); }
};

// A node with children of its own, registered when it is attached.
class Squad final : public APersistentSaveNode
{
public:
    std::vector<Engine::Ptr<Unit>> m_Units;
    // Attaching the squad attaches the units it holds at that moment. A unit pushed into `m_Units`
    // later has to go through `AttachTwice`.
    void OnRegistered() override { RegisterNodes(m_Units); }
    void AttachTwice(const Engine::Ptr<Unit>& unit)
    {
        // The second call finds the first call's entry, removes it and adds it again, so each use
        // of this helper also checks that a repeated registration leaves one entry.
        RegisterNode(unit.get());
        RegisterNode(unit.get());
    }
    void Detach(const Engine::Ptr<Unit>& unit) { UnregisterNode(unit.get()); }
    static void DescribeJson(JsonDescription<Squad>& json) { json.Member("Units", &Squad::m_Units).Replace(); }
};

// The root of the test trees. It registers its squads after the base's `Initialize` and lets go of
// them before the base's `Dispose`.
class Army final : public APersistentSaveRoot
{
public:
    std::vector<Engine::Ptr<Squad>> m_Squads;
    // Belongs to one root object, so a value of 1 on a root that replaced another shows that the
    // new one was initialised once.
    int Initialized = 0;

    // A tree at its defaults has one squad without units, so tests can use `m_Squads[0]` straight
    // after `MakeArmy`.
    void WriteDefaults() override { m_Squads = {Engine::MakeObject<Squad>()}; }
    void Initialize() override
    {
        APersistentSaveRoot::Initialize();
        ++Initialized;
        RegisterNodes(m_Squads);
    }
    void Dispose() override
    {
        // Tests keep squads alive beyond the root's `Dispose`, and their listener count has to be
        // 0 by then.
        UnregisterNodes(m_Squads);
        APersistentSaveRoot::Dispose();
    }
    // For a squad added after `Initialize`; its own units follow through `OnRegistered`.
    void Attach(const Engine::Ptr<Squad>& squad) { RegisterNode(squad.get()); }

    static void DescribeJson(JsonDescription<Army>& json)
    {
        json.Base<APersistentSaveRoot>();
        json.Member("Squads", &Army::m_Squads).Replace();
    }
};

class ArmyVariable final : public APersistentTreeVariable<Army>
{
protected:
    // The army made here has no squads yet; its one squad comes from `WriteDefaults`.
    Engine::Ptr<Army> GetDefaultValue() override { return Engine::MakeObject<Army>(); }
};

// Hears a node's requests as a plain object (its listener owns nothing) and runs a change the first time.
struct Hearer
{
    // Shared by all hearers of one case, so the order of the names is the order of the calls.
    std::vector<std::string>* Heard = nullptr;
    std::string Name;
    std::function<void()> OnFirst;

    void Hear(DirtyFlag /*flag*/)
    {
        Heard->push_back(Name);
        // `std::exchange` empties the member before the function runs, so a later or nested call
        // adds its name without repeating the change.
        if (OnFirst)
            std::exchange(OnFirst, {})();
    }
    IPersistentSaveNode::DirtyFlagListener Listener()
    {
        // Binds a plain pointer, so the hearer has to outlive the node's calls to it. Each call
        // makes an equal listener, which lets a case remove an entry by asking for it again.
        return IPersistentSaveNode::DirtyFlagListener::Bind(this, &Hearer::Hear);
    }
};

// A root and a tree variable that count the requests reaching their own SetDirty.
class CountingArmy final : public APersistentSaveRoot
{
public:
    int Requests = 0;
    Engine::Ptr<Squad> m_Squad = Engine::MakeObject<Squad>();
    void Initialize() override
    {
        APersistentSaveRoot::Initialize();
        RegisterNode(m_Squad.get());
    }
    // Sits between the squad and the variable's flag. A node that stopped at an already raised
    // flag would skip this count, so such a root must keep receiving the repeated requests.
    void SetDirty(DirtyFlag flag) override
    {
        ++Requests;
        APersistentSaveRoot::SetDirty(flag);
    }
    static void DescribeJson(JsonDescription<CountingArmy>& json) { json.Base<APersistentSaveRoot>(); }
};

// A tree variable of any root, made at its defaults.
template <class TRoot> class TreeVariable : public APersistentTreeVariable<TRoot>
{
protected:
    Engine::Ptr<TRoot> GetDefaultValue() override { return Engine::MakeObject<TRoot>(); }
};

// The same check one step higher: here the variable itself overrides `SetDirty`, so raising the
// flag is not all that a request does.
class CountingArmyVariable final : public TreeVariable<Army>
{
public:
    int Requests = 0;
    void SetDirty(DirtyFlag flag) override
    {
        ++Requests;
        TreeVariable<Army>::SetDirty(flag);
    }
};

class SaveTreeTest : public Testing::DataContainerFixture
{
protected:
    Engine::Ptr<ArmyVariable> MakeArmy()
    {
        definition = MakeDefinition("tree");
        return MakeVariable<ArmyVariable>(definition, "army");
    }

    // Kept beyond `MakeArmy` so that a test can make further variables, such as "army2", in the
    // same container.
    Engine::Ptr<DataContainers::DataContainerDefinition> definition;
};

TEST_F(SaveTreeTest, ANodeMarkedForTheEndOfTheFrameWritesTheWholeTreeIntoOneItem)
{
    // The tree is stored as a JSON text inside a JSON string, hence the escaped quotes.
    WriteContainer("tree", R"({"D":{"army":"{\"Squads\":[{\"Units\":[{\"Level\":3},{\"Level\":4}]}]}"}})");
    const auto army = MakeArmy();
    const Engine::Ptr<Army> armyRoot = army->GetValue();
    EXPECT_EQ(armyRoot->Initialized, 1);
    const Engine::Ptr<Unit> unit = armyRoot->m_Squads[0]->m_Units[1];
    unit->m_Level = 5;
    unit->SetDirty(DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(army->DirtyFlagValue(), DirtyFlag::OnEndOfFrame);
    // The raised flag alone writes nothing: the item still shows level 4 until `Step` ends the
    // frame.
    EXPECT_EQ(ContainerJson("tree")["D"]["army"], R"({"Squads":[{"Units":[{"Level":3},{"Level":4}]}]})");
    Step();
    const Engine::Json items = ContainerJson("tree")["D"];
    // One item for the root, two units and a squad together: nodes get no entries of their own.
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(items["army"], R"({"Squads":[{"Units":[{"Level":3},{"Level":5}]}]})");
}

TEST_F(SaveTreeTest, RegisteringTwiceLeavesOneListenerAndTwoParentsBothHear)
{
    const auto army = MakeArmy();
    const Engine::Ptr<Army> armyRoot = army->GetValue();
    const auto unit = Engine::MakeObject<Unit>();
    const auto other = Engine::MakeObject<Squad>();
    armyRoot->m_Squads[0]->AttachTwice(unit);
    EXPECT_EQ(unit->DirtyFlagChangeListenerCount(), 1);
    // A different owner makes a different listener, so removing before adding leaves the first
    // squad's entry alone and the count goes from 1 to 2.
    other->AttachTwice(unit);
    EXPECT_EQ(unit->DirtyFlagChangeListenerCount(), 2);

    std::vector<DirtyFlag> heard;
    // Listening on the second parent shows that the request passed through it; the variable's flag
    // below shows that it also went up through the first.
    other->AddDirtyFlagChangeListener(
        IPersistentSaveNode::DirtyFlagListener([&](DirtyFlag flag) { heard.push_back(flag); }));
    unit->SetDirty(DirtyFlag::WithinOneSecond);
    // One entry in the list, although the unit was attached to this squad twice.
    EXPECT_EQ(heard, std::vector<DirtyFlag>{DirtyFlag::WithinOneSecond});
    EXPECT_EQ(army->DirtyFlagValue(), DirtyFlag::WithinOneSecond);
}

TEST_F(SaveTreeTest, ListenersChangedWhileARequestRunsCountFromTheNextRequest)
{
    using Hearers = std::array<Hearer, 3>;
    // A case attaches the first `Listeners` hearers, in the order A, B, C, and runs `Change` from
    // within A's first call. `First` and `Second` are the names heard during the first and the
    // second request.
    struct Case
    {
        const char* Name;
        int Listeners;
        std::function<void(Unit&, Hearers&)> Change;
        std::vector<std::string> First;
        std::vector<std::string> Second;
    };
    // In the third case the list is A, B when the request begins. A removes itself and adds C, yet
    // the running request still calls A and then B; the next one calls B and then C. A change must
    // neither cut a running walk short nor lengthen it.
    const std::vector<Case> cases = {
        {"the only listener adds another",
         1,
         [](Unit& unit, Hearers& hearers) { unit.AddDirtyFlagChangeListener(hearers[1].Listener()); },
         {"A"},
         {"A", "B"}},
        {"the only listener removes itself",
         1,
         [](Unit& unit, Hearers& hearers) { unit.RemoveDirtyFlagChangeListener(hearers[0].Listener()); },
         {"A"},
         {}},
        {"the first of two removes itself and adds a third",
         2,
         [](Unit& unit, Hearers& hearers) {
             unit.RemoveDirtyFlagChangeListener(hearers[0].Listener());
             unit.AddDirtyFlagChangeListener(hearers[2].Listener());
         },
         {"A", "B"},
         {"B", "C"}},
        {"the only listener drops them all and adds another",
         1,
         [](Unit& unit, Hearers& hearers) {
             // Drops the entry of the listener that is running right now, and the node must still
             // take a new one straight away.
             unit.Dispose();
             unit.AddDirtyFlagChangeListener(hearers[1].Listener());
         },
         {"A"},
         {"B"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> heard;
        Hearers hearers{Hearer{&heard, "A", {}}, Hearer{&heard, "B", {}}, Hearer{&heard, "C", {}}};
        const auto unit = Engine::MakeObject<Unit>();
        for (int index = 0; index < c.Listeners; ++index)
            unit->AddDirtyFlagChangeListener(hearers[static_cast<size_t>(index)].Listener());
        // Set on A alone, so the list changes once, in the middle of the first request.
        hearers[0].OnFirst = [&] { c.Change(*unit, hearers); };
        unit->SetDirty(DirtyFlag::Manual);
        EXPECT_EQ(heard, c.First);
        heard.clear();
        // The same flag again: without a root there is no raised flag to stop at, so the listeners
        // are called as before.
        unit->SetDirty(DirtyFlag::Manual);
        EXPECT_EQ(heard, c.Second);
    }
}

TEST_F(SaveTreeTest, AListenerMayDropItselfOrItsNodeWhileItRuns)
{
    std::vector<std::string> heard;
    // A listener owning its function object (only the node holds it), dropping itself and then reading what it holds.
    auto unit = Engine::MakeObject<Unit>();
    // The node holds the sole copy of this function object, captures included. Dropping the entry
    // while it runs must not destroy the captures before the call returns, since `heard` is used
    // after `Dispose`.
    unit->AddDirtyFlagChangeListener(IPersistentSaveNode::DirtyFlagListener([&heard, &unit](DirtyFlag) {
        unit->Dispose();
        heard.push_back("removed itself");
    }));
    unit->SetDirty(DirtyFlag::Manual);
    EXPECT_EQ(unit->DirtyFlagChangeListenerCount(), 0);

    // Listeners dropping the node that calls them, one owning nothing and one owning its function object.
    Hearer hearer{&heard, "dropped the node", {}};
    // `unit` is the last strong reference, so the node is destroyed while its own `SetDirty` is
    // still on the stack.
    hearer.OnFirst = [&] { unit.reset(); };
    unit->AddDirtyFlagChangeListener(hearer.Listener());
    // The call goes through a plain pointer because `unit` is emptied while the call runs.
    Unit* node = unit.get();
    node->SetDirty(DirtyFlag::Manual);
    EXPECT_FALSE(unit);

    unit = Engine::MakeObject<Unit>();
    // Joins the two situations above: the listener destroys the node that holds its function
    // object, then goes on to use its captures.
    unit->AddDirtyFlagChangeListener(IPersistentSaveNode::DirtyFlagListener([&heard, &unit](DirtyFlag) {
        unit.reset();
        heard.push_back("dropped its node");
    }));
    node = unit.get();
    node->SetDirty(DirtyFlag::Manual);
    EXPECT_FALSE(unit);
    // Each text appears once and in order, which shows that all three listeners ran to their end.
    EXPECT_EQ(heard, (std::vector<std::string>{"removed itself", "dropped the node", "dropped its node"}));
}

TEST_F(SaveTreeTest, ALowerRequestAfterAHigherOneLeavesTheHigherFlag)
{
    const auto army = MakeArmy();
    const Engine::Ptr<Army> armyRoot = army->GetValue();
    const auto squad = Engine::MakeObject<Squad>();
    // The units are in place before the squad is attached, so `Attach` reaches them through
    // `OnRegistered`.
    squad->m_Units = {Engine::MakeObject<Unit>(), Engine::MakeObject<Unit>()};
    armyRoot->m_Squads.push_back(squad);
    armyRoot->Attach(squad);
    armyRoot->SetDirty(DirtyFlag::OnEndOfFrame);
    squad->m_Units[0]->SetDirty(DirtyFlag::OnEndOfFrame);
    // `WithinOneSecond` ranks below the `OnEndOfFrame` already raised, so it must not put the
    // write off.
    squad->m_Units[1]->SetDirty(DirtyFlag::WithinOneSecond);
    EXPECT_EQ(army->DirtyFlagValue(), DirtyFlag::OnEndOfFrame);
    Step();
    // The first squad is the one from the defaults, without units; the second holds two units at
    // level 1.
    EXPECT_EQ(ContainerJson("tree")["D"]["army"], R"({"Squads":[{"Units":[]},{"Units":[{"Level":1},{"Level":1}]}]})");
}

TEST_F(SaveTreeTest, NodesOfAFreshTreeAndADisposedRootForwardNothing)
{
    const auto army = MakeArmy();
    const Engine::Ptr<Army> armyRoot = army->GetValue();
    const auto loose = Engine::MakeObject<Unit>();
    // The unit was never attached, so its request has no listener to go to.
    loose->SetDirty(DirtyFlag::Immediate);
    EXPECT_FALSE(army->IsDirty());

    const Engine::Ptr<Squad> squad = armyRoot->m_Squads[0];
    // Disabling the variable disposes its root, while `armyRoot` and `squad` keep both objects
    // alive for the requests below.
    army->OnDisable();
    EXPECT_EQ(squad->DirtyFlagChangeListenerCount(), 0) << "the root's Dispose unregistered its nodes";
    squad->SetDirty(DirtyFlag::Immediate);
    // Asks the root directly, past the nodes: its link to the variable has to be gone as well.
    armyRoot->SetDirty(DirtyFlag::Immediate);
    EXPECT_FALSE(army->IsDirty());
}

TEST_F(SaveTreeTest, TheRootHoldsItsVariableWeaklyUnlessItsCountIsPushed)
{
    auto army = MakeArmy();
    const Engine::Ptr<Army> armyRoot = army->GetValue();
    const Engine::Weak<ArmyVariable> weak = army;
    // Drops the last strong reference outside the root. If the root held one of its own here,
    // `weak` would not expire.
    army.reset();
    EXPECT_TRUE(weak.expired());
    armyRoot->SetDirty(DirtyFlag::Immediate);
    EXPECT_FALSE(armyRoot->IsDirty());

    // Takes another save ID, so this variable starts with an item of its own in the same
    // container.
    army = MakeVariable<ArmyVariable>(definition, "army2");
    const Engine::Ptr<Army> kept = army->GetValue();
    // From here the root holds its variable strongly, so the reset below leaves it alive.
    kept->PushReferenceCount();
    const Engine::Weak<ArmyVariable> weakKept = army;
    army.reset();
    ASSERT_FALSE(weakKept.expired());
    kept->SetDirty(DirtyFlag::Manual);
    // The pointer from `lock()` lives until the end of this statement, so it does not keep the
    // variable alive past the pop.
    EXPECT_TRUE(weakKept.lock()->IsDirty());
    // Takes the count from 1 to 0, which releases the last strong reference and destroys the
    // variable at once.
    kept->PopReferenceCount();
    EXPECT_TRUE(weakKept.expired());
}

TEST_F(SaveTreeTest, PoppingAnEmptyCountLogsOnlyWhileAGameRootExists)
{
    const auto army = MakeArmy();
    const Engine::Ptr<Army> armyRoot = army->GetValue();
    EXPECT_EQ(armyRoot->PopReferenceCount(), 0);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "[Army] Popping when referenceCount == 0"));
    // Without this the message of the first pop would still be found by the last check.
    log().Clear();
    this->root->SimulateQuit();
    EXPECT_EQ(armyRoot->PopReferenceCount(), 0);
    EXPECT_FALSE(WasLogged(LogLevel::Error, "Popping when referenceCount == 0"));
}

TEST_F(SaveTreeTest, AnExternalTreeReplacesTheRootAndIsInitialised)
{
    const auto army = MakeArmy();
    const Engine::Ptr<Army> old = army->GetValue();
    // The text breaks off after the colon, so reading it fails and the old root has to stay in
    // place.
    EXPECT_FALSE(army->TryLoadDataFromExternalString("{\"Squads\":", DirtyFlag::Immediate));
    EXPECT_EQ(army->GetValue(), old);
    ASSERT_TRUE(army->TryLoadDataFromExternalString(R"({"Squads":[{"Units":[{"Level":9}]}]})", DirtyFlag::Manual));
    const Engine::Ptr<Army> armyRoot = army->GetValue();
    EXPECT_NE(armyRoot, old);
    // A new root object starts at 0, so 1 means that `Initialize` ran for it once, after the load
    // from outside.
    EXPECT_EQ(armyRoot->Initialized, 1);
    // An `Immediate` request is written within the call, so the item is checked without a `Step`.
    // It also proves that the nodes of the new tree are attached.
    armyRoot->m_Squads[0]->m_Units[0]->SetDirty(DirtyFlag::Immediate);
    EXPECT_EQ(ContainerJson("tree")["D"]["army"], R"({"Squads":[{"Units":[{"Level":9}]}]})");
}

// A node may stop at a flag that is already high enough, using a route it remembers. Each case
// changes something along that route after it was used, and the next request, no higher than the
// raised flag, must still have its effect.
TEST_F(SaveTreeTest, ARequestAtOrBelowARaisedFlagStillReachesWhatChangedOnItsWay)
{
    struct Tree
    {
        Engine::Ptr<ArmyVariable> Variable;
        Engine::Ptr<Army> Root;
        Engine::Ptr<Squad> Parent;
        Engine::Ptr<Unit> Leaf;
    };
    // Builds a variable whose default squad gets one leaf. The leaf is pushed after the load, so
    // it is attached by hand. `definition` is read at the time of the call, so the tree lands in
    // the container of the current case.
    const auto makeTree = [&](const std::string& saveID) {
        Tree tree;
        tree.Variable = MakeVariable<ArmyVariable>(definition, saveID);
        tree.Root = tree.Variable->GetValue();
        tree.Parent = tree.Root->m_Squads[0];
        tree.Leaf = Engine::MakeObject<Unit>();
        tree.Parent->m_Units.push_back(tree.Leaf);
        tree.Parent->AttachTwice(tree.Leaf);
        return tree;
    };
    // The count is shared because the check reads it after `Change` has returned and its locals
    // are gone.
    const auto counter = [](const std::shared_ptr<int>& heard) {
        return IPersistentSaveNode::DirtyFlagListener([heard](DirtyFlag) { ++*heard; });
    };
    struct Case
    {
        const char* Name;
        // Changes the tree after a request from its leaf raised its variable's flag; answers the check of what the
        // leaf's next request must bring about.
        std::function<std::function<void()>(Tree&)> Change;
    };
    const std::vector<Case> cases = {
        {"the flag written and cleared",
         [&](Tree& tree) -> std::function<void()> {
             // Writes the tree and lowers the flag, so an equal request is above the current flag
             // again and must raise it.
             Step();
             EXPECT_FALSE(tree.Variable->IsDirty());
             return [variable = tree.Variable] { EXPECT_EQ(variable->DirtyFlagValue(), DirtyFlag::OnEndOfFrame); };
         }},
        {"a listener beside the parent",
         [&](Tree& tree) -> std::function<void()> {
             const auto heard = std::make_shared<int>(0);
             tree.Leaf->AddDirtyFlagChangeListener(counter(heard));
             return [heard] { EXPECT_EQ(*heard, 1); };
         }},
        {"a listener of the parent",
         [&](Tree& tree) -> std::function<void()> {
             const auto heard = std::make_shared<int>(0);
             // The leaf's own listeners stay as they were; the change is one level above it, and
             // the leaf has to notice it all the same.
             tree.Parent->AddDirtyFlagChangeListener(counter(heard));
             return [heard] { EXPECT_EQ(*heard, 1); };
         }},
        {"the leaf moved to another tree",
         [&](Tree& tree) -> std::function<void()> {
             // The returned check holds this second tree, so its variable is alive when the leaf's
             // request arrives.
             const auto other = std::make_shared<Tree>(makeTree("other"));
             // Detached first, so that the request goes up through the new parent alone.
             tree.Parent->Detach(tree.Leaf);
             other->Parent->AttachTwice(tree.Leaf);
             return [other] { EXPECT_EQ(other->Variable->DirtyFlagValue(), DirtyFlag::OnEndOfFrame); };
         }},
        {"the root linked to another variable",
         [&](Tree& tree) -> std::function<void()> {
             const auto other = MakeVariable<ArmyVariable>(definition, "other");
             other->GetValue();
             // A request once `other` exists, so whatever making it changed is already taken in.
             // The relink on the next line is then the one change left to notice.
             tree.Leaf->SetDirty(DirtyFlag::Manual);
             tree.Root->SetPersistentDataContainer(other);
             return [other] { EXPECT_EQ(other->DirtyFlagValue(), DirtyFlag::OnEndOfFrame); };
         }},
        {"the variable gone",
         [&](Tree& tree) -> std::function<void()> {
             // The remembered route points at a flag inside the variable, so after this the leaf
             // must not read it. The root survives through `tree.Root`.
             tree.Variable.reset();
             return [root = tree.Root] { EXPECT_FALSE(root->IsDirty()); };
         }},
    };
    for (size_t index = 0; index < cases.size(); ++index)
    {
        SCOPED_TRACE(cases[index].Name);
        // Each case gets a container of its own, so the IDs "army" and "other" can be used again
        // without finding an earlier case's items.
        definition = MakeDefinition("raised-" + std::to_string(index));
        Tree tree = makeTree("army");
        tree.Leaf->SetDirty(DirtyFlag::OnEndOfFrame);
        // A lower request that may stop early, so the remembered route is in use before the
        // change.
        tree.Leaf->SetDirty(DirtyFlag::WithinOneSecond);
        ASSERT_EQ(tree.Variable->DirtyFlagValue(), DirtyFlag::OnEndOfFrame);
        const std::function<void()> expect = cases[index].Change(tree);
        // Equal to the flag raised above: with a stale route it would be dropped, and the check
        // after it would fail.
        tree.Leaf->SetDirty(DirtyFlag::OnEndOfFrame);
        expect();
        // Writes what is still pending before the next case replaces the definition.
        Step();
    }
}

TEST_F(SaveTreeTest, ARootOrVariableOfItsOwnSetDirtyHearsEveryRequest)
{
    definition = MakeDefinition("counting");
    // A counting root under a plain tree variable, and a plain root under a counting variable.
    const auto countingRoot = MakeVariable<TreeVariable<CountingArmy>>(definition, "root");
    const auto countingVariable = MakeVariable<CountingArmyVariable>(definition, "variable");
    const Engine::Ptr<CountingArmy> armyRoot = countingRoot->GetValue();
    const Engine::Ptr<Army> plainRoot = countingVariable->GetValue();
    const auto unit = Engine::MakeObject<Unit>();
    const auto other = Engine::MakeObject<Unit>();
    armyRoot->m_Squad->AttachTwice(unit);
    plainRoot->m_Squads[0]->AttachTwice(other);
    // From the second round on, the flags are already at `Manual`. Plain roots and variables would
    // let the units stop there, and the counts would stay below 3.
    for (int request = 0; request < 3; ++request)
    {
        unit->SetDirty(DirtyFlag::Manual);
        other->SetDirty(DirtyFlag::Manual);
    }
    EXPECT_EQ(armyRoot->Requests, 3);
    EXPECT_EQ(countingVariable->Requests, 3);
    // The overrides forward after counting, so the flags are raised as usual.
    EXPECT_EQ(countingRoot->DirtyFlagValue(), DirtyFlag::Manual);
    EXPECT_EQ(countingVariable->DirtyFlagValue(), DirtyFlag::Manual);
}

} // namespace
} // namespace Vesk::Saving::SaveTree::SaveTreeTests
