// The incremental mesh merger: 200 sources of 500 vertices queued and applied, then 50 removed and applied, next to
// a plain loop that moves the same vertices into one list.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/diagnostics/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneManager.h"
#include "presentation/render/meshmerge/MaterialMeshGroup.h"
#include "presentation/render/meshmerge/MeshMerger.h"
#include "presentation/render/meshmerge/SubMeshContainer.h"

namespace
{

constexpr int kSources = 200;
constexpr int kVertices = 500;
constexpr int kRemovals = 50;

Engine::Ptr<Engine::Mesh> SourceMesh()
{
    auto mesh = Engine::Mesh::CreateAsset("Source");
    std::vector<Engine::Vector3> vertices(kVertices);
    std::vector<Engine::Vector3> normals(kVertices, {0, 1, 0});
    std::vector<Engine::Vector2> uvs(kVertices);
    std::vector<int> indices;
    for (int i = 0; i < kVertices; ++i)
        vertices[static_cast<size_t>(i)] = {static_cast<float>(i), 0.0f, 0.0f};
    for (int i = 0; i + 2 < kVertices; i += 3)
        indices.insert(indices.end(), {i, i + 1, i + 2});
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(indices, 0);
    return mesh;
}

Engine::Matrix4x4 Placement(int index) { return Engine::Matrix4x4::Translate({0.0f, static_cast<float>(index), 0.0f}); }

class MergeBench
{
public:
    MergeBench()
    {
        Engine::Logger::SetStderrEnabled(false);
        runtime = std::make_unique<Engine::Runtime>();
        Engine::SceneManager::CreateScene("Bench");
        mesh = SourceMesh();
        material = std::make_shared<Engine::Material>("Standard");
    }
    ~MergeBench()
    {
        mesh.reset();
        material.reset();
        runtime.reset();
        Engine::SceneManager::ResetForTests();
        Engine::Logger::SetStderrEnabled(true);
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Ptr<Engine::Mesh> mesh;
    Engine::Ptr<Engine::Material> material;
};

void BM_MeshMergeEnqueueApplyRemove(benchmark::State& state)
{
    MergeBench bench;
    uint64_t allocations = 0;
    int64_t idleRewrites = 0;
    std::vector<Vesk::Render::MeshMerge::MergedMeshID> ids;
    ids.reserve(kSources);
    for (auto _ : state)
    {
        state.PauseTiming();
        auto merger = Engine::GameObject::Create("Merger")->AddComponent<Vesk::Render::MeshMerge::MeshMerger>();
        merger->AutoApply = false;
        ids.clear();
        state.ResumeTiming();

        const uint64_t before = Bench::AllocationCount();
        for (int i = 0; i < kSources; ++i)
            ids.push_back(merger->EnqueueMesh(bench.material, bench.mesh, Placement(i)));
        merger->Apply();
        for (int i = 0; i < kRemovals; ++i)
            merger->EnqueueMeshRemoval(ids[static_cast<size_t>(i * 4)]);
        merger->Apply();
        allocations += Bench::AllocationCount() - before;

        state.PauseTiming();
        // An apply with nothing queued must leave every container as it is.
        const auto group = merger->FindGroup(bench.material);
        const auto firstMesh = group->SubMeshContainers.front()->MergedMesh();
        const auto vertexBefore = firstMesh->vertices().front();
        merger->Apply();
        idleRewrites += firstMesh->vertices().front() == vertexBefore ? 0 : 1;
        Engine::DestroyImmediate(merger->gameObject());
        state.ResumeTiming();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["idle_rewrites"] = static_cast<double>(idleRewrites);
}
BENCHMARK(BM_MeshMergeEnqueueApplyRemove)->Unit(benchmark::kMillisecond);

// Baseline: the same vertices moved by the same placements into one list, then the kept ones copied once more.
void BM_MeshMergeEnqueueApplyRemoveBaseline(benchmark::State& state)
{
    MergeBench bench;
    uint64_t allocations = 0;
    for (auto _ : state)
    {
        const uint64_t before = Bench::AllocationCount();
        std::vector<Engine::Vector3> merged;
        merged.reserve(static_cast<size_t>(kSources * kVertices));
        for (int i = 0; i < kSources; ++i)
        {
            const auto matrix = Placement(i);
            for (const auto& vertex : bench.mesh->vertices())
                merged.push_back(matrix.MultiplyPoint3x4(vertex));
        }
        std::vector<Engine::Vector3> kept;
        kept.reserve(merged.size());
        for (int i = 0; i < kSources; ++i)
            if (i % 4 != 0 || i / 4 >= kRemovals)
                kept.insert(kept.end(), merged.begin() + i * kVertices, merged.begin() + (i + 1) * kVertices);
        benchmark::DoNotOptimize(kept.data());
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MeshMergeEnqueueApplyRemoveBaseline)->Unit(benchmark::kMillisecond);

} // namespace
