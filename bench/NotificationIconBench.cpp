// Red-dot tree: a root with five levels of ten children each (111,111 holders); one leaf changes its count and the
// badge of every holder on its path reads its unseen total. Printed next to a plain recount of that path over plain
// structs, and a plain recount of every subtree on the path (what reading the totals without a cache costs).
#include "platform/signals/Signal.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Engine;
using Vesk::NotificationIcons::GlobalNotificationHolder;

namespace
{

constexpr int kFanOut = 10;
constexpr int kLevels = 5;

struct HolderTree
{
    Ptr<GlobalNotificationHolder> root;
    std::vector<Ptr<GlobalNotificationHolder>> path;
    std::vector<Signal<>::Callback> badges;
    int64_t badgeSum = 0;
};

Ptr<GlobalNotificationHolder> Build(int level, std::vector<Ptr<GlobalNotificationHolder>>& path)
{
    auto holder = MakeObject<GlobalNotificationHolder>();
    path.push_back(holder);
    if (level < kLevels)
    {
        std::vector<Ptr<GlobalNotificationHolder>> children;
        std::vector<Ptr<GlobalNotificationHolder>> ignored;
        children.push_back(Build(level + 1, path));
        for (int index = 1; index < kFanOut; ++index)
            children.push_back(Build(level + 1, ignored));
        holder->SetGlobalChildHolders(std::move(children));
    }
    holder->Initialize();
    return holder;
}

void BM_RedDotLeafChangeWithBadges(benchmark::State& state)
{
    HolderTree tree;
    tree.root = Build(0, tree.path);
    for (const auto& holder : tree.path)
    {
        const GlobalNotificationHolder* node = holder.get();
        tree.badges.emplace_back([&tree, node] { tree.badgeSum += node->TotalUnseenCount(); });
        holder->StateUpdatedSignal().AddListener(tree.badges.back());
    }
    const auto& leaf = tree.path.back();
    int value = 0;
    for (auto _ : state)
    {
        value = (value + 1) % 3;
        leaf->SetOwnNotificationsCount(value);
    }
    benchmark::DoNotOptimize(tree.badgeSum);
    state.counters["badges_per_change"] = static_cast<double>(tree.path.size());
}
BENCHMARK(BM_RedDotLeafChangeWithBadges)->Iterations(10'000);

// The plain tree: counts in arrays, children by index.
struct PlainTree
{
    std::vector<int> own;
    std::vector<int> total;
    std::vector<std::vector<int>> children;
    std::vector<int> path;
};

int BuildPlain(PlainTree& tree, int level, bool onPath)
{
    const int index = static_cast<int>(tree.own.size());
    tree.own.push_back(0);
    tree.total.push_back(0);
    tree.children.emplace_back();
    if (onPath)
        tree.path.push_back(index);
    if (level < kLevels)
    {
        for (int child = 0; child < kFanOut; ++child)
        {
            const int childIndex = BuildPlain(tree, level + 1, onPath && child == 0);
            tree.children[static_cast<size_t>(index)].push_back(childIndex);
        }
    }
    return index;
}

int RecountSubtree(const PlainTree& tree, int node)
{
    int sum = tree.own[static_cast<size_t>(node)];
    for (const int child : tree.children[static_cast<size_t>(node)])
        sum += RecountSubtree(tree, child);
    return sum;
}

// Changes the first leaf's count once per iteration; `readBadges` answers what the path's badges read.
template <class ReadBadges> void TimePlainChange(benchmark::State& state, ReadBadges readBadges)
{
    PlainTree tree;
    BuildPlain(tree, 0, true);
    const int leaf = tree.path.back();
    int value = 0;
    int64_t badgeSum = 0;
    for (auto _ : state)
    {
        value = (value + 1) % 3;
        tree.own[static_cast<size_t>(leaf)] = value;
        badgeSum += readBadges(tree);
    }
    benchmark::DoNotOptimize(badgeSum);
}

void BM_PlainPathRecount(benchmark::State& state)
{
    TimePlainChange(state, [](PlainTree& tree) {
        int64_t read = 0;
        for (auto step = tree.path.rbegin(); step != tree.path.rend(); ++step)
        {
            const int node = *step;
            int sum = tree.own[static_cast<size_t>(node)];
            for (const int child : tree.children[static_cast<size_t>(node)])
                sum += tree.total[static_cast<size_t>(child)];
            tree.total[static_cast<size_t>(node)] = sum;
            read += sum;
        }
        return read;
    });
}
BENCHMARK(BM_PlainPathRecount)->Iterations(10'000);

void BM_PlainSubtreeRecountPerBadge(benchmark::State& state)
{
    TimePlainChange(state, [](PlainTree& tree) {
        int64_t read = 0;
        for (const int node : tree.path)
            read += RecountSubtree(tree, node);
        return read;
    });
}
BENCHMARK(BM_PlainSubtreeRecountPerBadge)->Iterations(200);

} // namespace
