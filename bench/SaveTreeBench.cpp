// The save tree: a dirty request from a leaf node at depth 1, 4 and 8 when the variable's flag is already raised
// (no allocation, no lock: the walks of the owner's thread take none), next to a plain loop up a chain of parent
// pointers of the same depth; and a whole tree of 100 to 10,000 nodes saved (serialised into its item, the container
// serialised, encrypted, written) and loaded (the item parsed into a new tree, its nodes registered), next to
// nlohmann's dump and parse of a document of the same shape. Counters: heap allocations and page faults per
// iteration.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "bench/BenchCounters.h"
#include "bench/BenchSaveFolder.h"
#include "data/saving/datacontainers/DataContainerDefinition.h"
#include "data/saving/datacontainers/DataContainerStorage.h"
#include "data/saving/savetree/APersistentSaveNode.h"
#include "data/saving/savetree/APersistentSaveRoot.h"
#include "data/saving/savetree/APersistentTreeVariable.h"
#include "data/serialization/JsonSerializer.h"

namespace
{

using Vesk::Saving::DataContainers::DataContainerDefinition;
using Vesk::Saving::Dirty::DirtyFlag;
using Vesk::Saving::SaveTree::APersistentSaveNode;
using Vesk::Saving::SaveTree::APersistentSaveRoot;
using Vesk::Saving::SaveTree::APersistentTreeVariable;
using Vesk::Serialization::JsonDescription;

// A node that writes nothing but its level. m_Child is not described to the serializer, so a chain
// built with Attach exists in memory alone.
class BenchNode final : public APersistentSaveNode
{
public:
    int m_Level = 0;
    Engine::Ptr<BenchNode> m_Child;
    // Passes a raw pointer, so the caller must also store the child in m_Child to keep it alive.
    void Attach(const Engine::Ptr<BenchNode>& child) { RegisterNode(child.get()); }
    static void DescribeJson(JsonDescription<BenchNode>& json) { json.Member("Level", &BenchNode::m_Level); }
};

// A root with a flat list of nodes. Initialize registers what m_Nodes holds at that moment, so
// fill the list first; a node added later is not registered by it.
class BenchRoot final : public APersistentSaveRoot
{
public:
    std::vector<Engine::Ptr<BenchNode>> m_Nodes;
    void Initialize() override
    {
        APersistentSaveRoot::Initialize();
        RegisterNodes(m_Nodes);
    }
    // Mirrors Initialize in reverse order: the nodes are unregistered while the base is still set
    // up.
    void Dispose() override
    {
        UnregisterNodes(m_Nodes);
        APersistentSaveRoot::Dispose();
    }
    static void DescribeJson(JsonDescription<BenchRoot>& json)
    {
        // Brings in what the base class describes for itself, ahead of the node list.
        json.Base<APersistentSaveRoot>();
        json.Member("Nodes", &BenchRoot::m_Nodes).Replace();
    }
};

// The using line makes GetValue public in this class, because the benchmarks reach the root
// through it.
class BenchTreeVariable final : public APersistentTreeVariable<BenchRoot>
{
public:
    using APersistentTreeVariable<BenchRoot>::GetValue;

protected:
    // Starts as a root without nodes; MakeTree adds them.
    Engine::Ptr<BenchRoot> GetDefaultValue() override { return Engine::MakeObject<BenchRoot>(); }
};

// Holds the definition and its variable together, so that both live as long as the benchmark works
// on the tree.
struct Tree
{
    Engine::Ptr<DataContainerDefinition> Definition;
    Engine::Ptr<BenchTreeVariable> Variable;
};

// Returns a variable bound to its own container file, with a root of the given number of nodes,
// each with its index as level. Nothing here asks for a save; callers do that themselves.
Tree MakeTree(const std::string& path, int nodes)
{
    Bench::SaveBenchRoot();
    // A file of its own for every run of a benchmark, so that no run reads the tree an earlier one saved.
    static int runs = 0;
    Tree tree{Engine::MakeObject<DataContainerDefinition>(), Engine::MakeObject<BenchTreeVariable>()};
    // The counter is shared by all callers and never reset, so a benchmark function called again
    // for a longer run gets a new name, such as a path ending in "-2" after "-1".
    tree.Definition->SetUniqueFilePath(path + "-" + std::to_string(++runs));
    tree.Variable->SetSaveID("tree");
    tree.Variable->SetContainerDefinition(tree.Definition);
    const Engine::Ptr<BenchRoot> root = tree.Variable->GetValue();
    for (int index = 0; index < nodes; ++index)
    {
        auto node = Engine::MakeObject<BenchNode>();
        node->m_Level = index;
        root->m_Nodes.push_back(node);
    }
    // Pushing into m_Nodes registers nothing, so this has to follow the loop, where RegisterNodes
    // sees the full list.
    root->Initialize();
    return tree;
}

// What the counters stood at when the timed loop began.
struct Counts
{
    // The initialisers read the counters at construction, so the place where a Counts is declared
    // is where counting begins. Declare it last before the loop, after all setup.
    uint64_t Allocations = Bench::AllocationCount();
    uint64_t Faults = Bench::PageFaults();
};

// Reports the difference since the snapshot, divided by the iterations. Call it before disposing
// of the storage, or that work would be counted too.
void SetAllocations(benchmark::State& state, const Counts& before)
{
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before.Allocations),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["faults"] = benchmark::Counter(static_cast<double>(Bench::PageFaults() - before.Faults),
                                                  benchmark::Counter::kAvgIterations);
}

void Depths(benchmark::internal::Benchmark* benchmark)
{
    for (const int depth : {1, 4, 8})
        benchmark->Arg(depth);
}

void NodeCounts(benchmark::internal::Benchmark* benchmark)
{
    for (const int nodes : {100, 1000, 10000})
        benchmark->Arg(nodes);
}

void BM_SaveTreeSetDirtyRaised(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    // One node below the root is depth 1, so the loop below adds depth - 1 more: three for depth
    // 4.
    Tree tree = MakeTree("bench-tree-dirty-" + std::to_string(depth), 1);
    // A chain below the root's node: the leaf is `depth` nodes below the root.
    Engine::Ptr<BenchNode> leaf = tree.Variable->GetValue()->m_Nodes[0];
    for (int level = 1; level < depth; ++level)
    {
        auto child = Engine::MakeObject<BenchNode>();
        leaf->Attach(child);
        // Without this the child would be freed once the local pointers let go of it, while the
        // chain above still had it registered.
        leaf->m_Child = child;
        leaf = child;
    }
    // Raises the flag once before counting, so the loop measures repeated requests that find it
    // raised already.
    leaf->SetDirty(DirtyFlag::OnApplicationPause);
    const Counts before;
    for (auto _ : state)
        leaf->SetDirty(DirtyFlag::OnApplicationPause);
    SetAllocations(state, before);
    tree.Definition->ContainerStorage()->Dispose();
}
BENCHMARK(BM_SaveTreeSetDirtyRaised)->Apply(Depths);

struct PlainNode
{
    PlainNode* Parent = nullptr;
    int Flag = 0;
};

// Walks to the node without a parent and raises its flag, never lowers it. With the flag at 2, a
// request for 2 changes nothing.
void SetDirtyPlain(PlainNode* node, int flag)
{
    while (node->Parent != nullptr)
        node = node->Parent;
    if (node->Flag < flag)
        node->Flag = flag;
}

void BM_SaveTreeSetDirtyRaised_PlainBaseline(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    // One element more than the depth, since element 0 plays the root: depth 8 gives nine nodes
    // and eight steps up. The vector must not grow after this, as the nodes point at each other's
    // places in it.
    std::vector<PlainNode> chain(static_cast<size_t>(depth) + 1);
    for (size_t index = 1; index < chain.size(); ++index)
        chain[index].Parent = &chain[index - 1];
    // Already at the level the loop asks for, to match the raised flag of the real tree.
    chain[0].Flag = 2;
    PlainNode* leaf = &chain.back();
    const Counts before;
    for (auto _ : state)
    {
        // Makes the compiler treat the pointer as changed, so it cannot work the walk out once and
        // drop it from the loop.
        benchmark::DoNotOptimize(leaf);
        SetDirtyPlain(leaf, 2);
    }
    SetAllocations(state, before);
}
BENCHMARK(BM_SaveTreeSetDirtyRaised_PlainBaseline)->Apply(Depths);

void BM_SaveTreeSave(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    Tree tree = MakeTree("bench-tree-save-" + std::to_string(nodes), nodes);
    const auto storage = tree.Definition->ContainerStorage();
    // Any node would do; this one stands directly below the root, so the walk up is short next to
    // the save.
    const Engine::Ptr<BenchNode> node = tree.Variable->GetValue()->m_Nodes.back();
    const Counts before;
    for (auto _ : state)
    {
        // Marked again in each pass, so that each save has a requested change to write.
        node->SetDirty(DirtyFlag::Manual);
        storage->Save();
    }
    SetAllocations(state, before);
    storage->Dispose();
}
BENCHMARK(BM_SaveTreeSave)->Apply(NodeCounts)->Unit(benchmark::kMicrosecond);

void BM_SaveTreeLoad(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    Tree tree = MakeTree("bench-tree-load-" + std::to_string(nodes), nodes);
    // The nodes were added by hand, so the variable is marked before the save that puts the tree
    // into its container.
    tree.Variable->SetDirty(DirtyFlag::Manual);
    tree.Definition->ContainerStorage()->Save();
    const Counts before;
    for (auto _ : state)
    {
        // Drops the tree held in memory, so that GetValue has to build it again from the saved
        // item instead of returning the one it has.
        tree.Variable->Clear();
        benchmark::DoNotOptimize(tree.Variable->GetValue()->m_Nodes.size());
    }
    SetAllocations(state, before);
    tree.Definition->ContainerStorage()->Dispose();
}
BENCHMARK(BM_SaveTreeLoad)->Apply(NodeCounts)->Unit(benchmark::kMicrosecond);

// The same shape as a saved BenchRoot's list. Two nodes give {"Nodes":[{"Level":0},{"Level":1}]}.
nlohmann::json PlainTree(int nodes)
{
    nlohmann::json list = nlohmann::json::array();
    for (int index = 0; index < nodes; ++index)
        list.push_back(nlohmann::json{{"Level", index}});
    return nlohmann::json{{"Nodes", std::move(list)}};
}

void BM_SaveTreeSave_PlainBaseline(benchmark::State& state)
{
    const nlohmann::json tree = PlainTree(static_cast<int>(state.range(0)));
    const Counts before;
    for (auto _ : state)
    {
        // Serialises twice, like the container: the tree becomes a text, and that text is a string
        // value under "D" whose quotes the second dump escapes. Encryption and the file write are
        // not part of this baseline.
        const nlohmann::json container{{"D", nlohmann::json{{"tree", tree.dump()}}}};
        benchmark::DoNotOptimize(container.dump().size());
    }
    SetAllocations(state, before);
}
BENCHMARK(BM_SaveTreeSave_PlainBaseline)->Apply(NodeCounts)->Unit(benchmark::kMicrosecond);

void BM_SaveTreeLoad_PlainBaseline(benchmark::State& state)
{
    // The text is made ahead of the loop, so parsing and freeing the document are what is timed.
    const std::string text = PlainTree(static_cast<int>(state.range(0))).dump();
    const Counts before;
    for (auto _ : state)
    {
        const nlohmann::json tree = nlohmann::json::parse(text);
        // On a const document operator[] cannot add a missing member, so "Nodes" must exist, and
        // PlainTree writes it even for an empty list.
        benchmark::DoNotOptimize(tree["Nodes"].size());
    }
    SetAllocations(state, before);
}
BENCHMARK(BM_SaveTreeLoad_PlainBaseline)->Apply(NodeCounts)->Unit(benchmark::kMicrosecond);

} // namespace
