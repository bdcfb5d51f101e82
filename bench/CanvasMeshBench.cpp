// A canvas mesh of 10,000 triangles populated, next to a plain loop that writes the same vertices and indices.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/diagnostics/Log.h"
#include "platform/render/Mesh.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasMeshBuilder.h"
#include "ui/widgets/canvasmesh/CanvasMeshProviders.h"
#include "ui/widgets/canvasmesh/CanvasMeshRenderer.h"

namespace
{

constexpr int kTriangles = 10000;

// Builds triangles that share no vertices, so the mesh holds 30,000 vertices and as many indices.
// They all have the same outline and differ only in depth.
Engine::Ptr<Engine::Mesh> TriangleSoup()
{
    auto mesh = Engine::Mesh::CreateAsset("Soup");
    mesh->SetIndexFormat(Engine::IndexFormat::UInt32);
    std::vector<Engine::Vector3> vertices;
    std::vector<int> indices;
    for (int i = 0; i < kTriangles; ++i)
    {
        // 7919 and 10000 have no common factor, so each depth from 0 to 9999 occurs exactly once,
        // in scrambled order: 0, 7919, 5838, 3757 and so on. Changing kTriangles to a multiple of
        // 7919 would give repeated depths.
        const auto depth = static_cast<float>((i * 7919) % kTriangles);
        vertices.insert(vertices.end(), {{0, 0, depth}, {0, 1, depth}, {1, 0, depth}});
        indices.insert(indices.end(), {3 * i, 3 * i + 1, 3 * i + 2});
    }
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indices, 0);
    return mesh;
}

void BM_CanvasMeshPopulate(benchmark::State& state)
{
    Engine::Logger::SetStderrEnabled(false);
    auto runtime = std::make_unique<Engine::Runtime>();
    Engine::SceneManager::CreateScene("Bench");
    auto object = Engine::GameObject::Create("CanvasMesh");
    object->AddComponent<Engine::RectTransform>();
    auto renderer = object->AddComponent<Vesk::CustomUI::CanvasMeshRenderer>();
    auto provider = object->AddComponent<Vesk::CustomUI::CanvasMeshProvider>();
    provider->_mesh = TriangleSoup();
    renderer->MeshProviders().push_back(provider);
    // One rebuild before the count starts keeps the allocations of the first build out of
    // allocs_per_pass.
    renderer->Rebuild();

    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        // Marked dirty on each pass so that the rebuild has vertices to make again.
        renderer->SetVerticesDirty();
        renderer->Rebuild();
        benchmark::DoNotOptimize(renderer->mesh().indices().data());
    }
    // Divided by the iteration count: 500 allocations over 100 passes show as 5.
    state.counters["allocs_per_pass"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    // The local handles are dropped before the runtime, and the scene state is reset last.
    object.reset();
    renderer.reset();
    provider.reset();
    runtime.reset();
    Engine::SceneManager::ResetForTests();
    Engine::Logger::SetStderrEnabled(true);
}
BENCHMARK(BM_CanvasMeshPopulate)->Unit(benchmark::kMicrosecond);

// Baseline: the same vertices moved by a matrix into a builder and the indices added, without sorting or culling.
void BM_CanvasMeshPopulateBaseline(benchmark::State& state)
{
    const auto mesh = TriangleSoup();
    // The identity leaves the positions as they are, but the multiplication is still paid for each
    // vertex.
    const auto matrix = Engine::Matrix4x4::identity();
    Engine::CanvasMeshBuilder builder;
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        // Without this the builder would grow by 30,000 vertices on each pass.
        builder.Clear();
        Engine::UIVertex vertex;
        for (const auto& position : mesh->vertices())
        {
            const auto moved = matrix.MultiplyPoint3x4(position);
            vertex.position = {moved.x, moved.y, 0.0f};
            builder.AddVert(vertex);
        }
        // Fetched inside the timed loop, so its cost counts in the baseline's time and
        // allocations.
        const auto indices = mesh->GetTriangles(0);
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            builder.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
        benchmark::DoNotOptimize(builder.indices().data());
    }
    state.counters["allocs_per_pass"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CanvasMeshPopulateBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
