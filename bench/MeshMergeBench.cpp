// The incremental mesh merger next to a plain loop writing the same data, both on the same memory terms: each keeps
// what it built in earlier runs (the merger its containers, the loop its lists), as a merger in the game does, so
// neither side pays for memory first touched unless it frees and takes new storage itself.
//
// Merger (one merger for every run, starting each run from empty containers): 200 sources of 500 vertices
// (positions, normals, channel 0 uvs and 498 indices each) are queued and applied: each source's positions are moved
// by its placement, its normals moved and normalised, its uvs scaled by one and offset by zero and its indices
// shifted to where its vertices land, in two containers (one holds at most 65,534 vertices). Then every fourth
// source, 50 in all, is removed and applied: each container is compacted in place, every kept source after its first
// removed one moved down in all four lists with its indices shifted by how far its vertices moved, and the lists cut
// to the kept data. Besides, it keeps a record of where each source lies, and each container mesh checks the indices it
// is given. Untimed: an idle apply is checked and the other 150 sources are removed and applied.
//
// Baseline (four lists kept from run to run, cleared at its start): the same four lists written by plain loops, every
// source's indices shifted, positions moved, uvs times one plus zero and normals moved and normalised appended, then
// the same 50 sources cut out in place by the same moves down and index shifts, and the lists cut to the kept data.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/diagnostics/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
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

// Minor page faults of the process so far: memory first touched, which a run reusing freed storage does not pay.
int64_t PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

bool Removed(int source) { return source % 4 == 0 && source / 4 < kRemovals; }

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
    int64_t faults = 0;
    auto merger = Engine::GameObject::Create("Merger")->AddComponent<Vesk::Render::MeshMerge::MeshMerger>();
    merger->AutoApply = false;
    std::vector<Vesk::Render::MeshMerge::MergedMeshID> ids;
    ids.reserve(kSources);
    for (auto _ : state)
    {
        const uint64_t before = Bench::AllocationCount();
        const int64_t faultsBefore = PageFaults();
        for (int i = 0; i < kSources; ++i)
            ids.push_back(merger->EnqueueMesh(bench.material, bench.mesh, Placement(i)));
        merger->Apply();
        for (int i = 0; i < kSources; ++i)
            if (Removed(i))
                merger->EnqueueMeshRemoval(ids[static_cast<size_t>(i)]);
        merger->Apply();
        allocations += Bench::AllocationCount() - before;
        faults += PageFaults() - faultsBefore;

        state.PauseTiming();
        {
            // An apply with nothing queued must leave every container as it is.
            const auto group = merger->FindGroup(bench.material);
            const auto firstMesh = group->SubMeshContainers.front()->MergedMesh();
            const auto vertexBefore = firstMesh->vertices().front();
            merger->Apply();
            idleRewrites += firstMesh->vertices().front() == vertexBefore ? 0 : 1;
        }
        // The next run starts from empty containers.
        for (int i = 0; i < kSources; ++i)
            if (!Removed(i))
                merger->EnqueueMeshRemoval(ids[static_cast<size_t>(i)]);
        merger->Apply();
        ids.clear();
        state.ResumeTiming();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    state.counters["idle_rewrites"] = static_cast<double>(idleRewrites);
}
BENCHMARK(BM_MeshMergeEnqueueApplyRemove)->Unit(benchmark::kMillisecond);

void BM_MeshMergeEnqueueApplyRemoveBaseline(benchmark::State& state)
{
    MergeBench bench;
    uint64_t allocations = 0;
    int64_t faults = 0;
    const auto& sourceVertices = bench.mesh->vertices();
    const auto& sourceNormals = bench.mesh->normals();
    const auto& sourceUvs = bench.mesh->uv();
    const auto sourceIndices = bench.mesh->GetIndexSpan(0);
    const Engine::Vector2 uvScale{1.0f, 1.0f};
    const Engine::Vector2 uvOffset{0.0f, 0.0f};
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector3> normals;
    std::vector<Engine::Vector2> uvs;
    std::vector<int> indices;
    for (auto _ : state)
    {
        const uint64_t before = Bench::AllocationCount();
        const int64_t faultsBefore = PageFaults();
        const auto vertexTotal = static_cast<size_t>(kSources * kVertices);
        const auto indexTotal = static_cast<size_t>(kSources) * sourceIndices.size();
        vertices.clear();
        normals.clear();
        uvs.clear();
        indices.clear();
        vertices.reserve(vertexTotal);
        normals.reserve(vertexTotal);
        uvs.reserve(vertexTotal);
        indices.reserve(indexTotal);
        for (int i = 0; i < kSources; ++i)
        {
            const auto matrix = Placement(i);
            const int shift = static_cast<int>(vertices.size());
            for (const int index : sourceIndices)
                indices.push_back(index + shift);
            for (const auto& vertex : sourceVertices)
                vertices.push_back(matrix.MultiplyPoint3x4(vertex));
            for (const auto& uv : sourceUvs)
                uvs.push_back(uv * uvScale + uvOffset);
            for (const auto& normal : sourceNormals)
                normals.push_back(matrix.MultiplyVector(normal).normalized());
        }

        // Every kept source after the first removed one moves down over the removed ones.
        const auto sourceIndexCount = static_cast<int>(sourceIndices.size());
        int vertexEnd = 0;
        int indexEnd = 0;
        for (int i = 0; i < kSources; ++i)
        {
            if (Removed(i))
                continue;
            const int vertexStart = i * kVertices;
            const int indexStart = i * sourceIndexCount;
            if (vertexStart != vertexEnd)
            {
                std::copy_n(vertices.begin() + vertexStart, kVertices, vertices.begin() + vertexEnd);
                std::copy_n(normals.begin() + vertexStart, kVertices, normals.begin() + vertexEnd);
                std::copy_n(uvs.begin() + vertexStart, kVertices, uvs.begin() + vertexEnd);
                const int shift = vertexEnd - vertexStart;
                for (int k = 0; k < sourceIndexCount; ++k)
                    indices[static_cast<size_t>(indexEnd + k)] = indices[static_cast<size_t>(indexStart + k)] + shift;
            }
            vertexEnd += kVertices;
            indexEnd += sourceIndexCount;
        }
        vertices.resize(static_cast<size_t>(vertexEnd));
        normals.resize(static_cast<size_t>(vertexEnd));
        uvs.resize(static_cast<size_t>(vertexEnd));
        indices.resize(static_cast<size_t>(indexEnd));
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(normals.data());
        benchmark::DoNotOptimize(uvs.data());
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
        allocations += Bench::AllocationCount() - before;
        faults += PageFaults() - faultsBefore;
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MeshMergeEnqueueApplyRemoveBaseline)->Unit(benchmark::kMillisecond);

} // namespace
