#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/UIVertex.h"

namespace Engine
{

/// The vertices and triangles a UI graphic emits in its populate-mesh pass, and that mesh modifiers then change.
/// Clearing keeps the storage, so a graphic rebuilt every frame allocates nothing once it has its size.
class CanvasMeshBuilder
{
public:
    /// Number of vertices added.
    int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    /// Number of triangle indices added (three per triangle).
    int currentIndexCount() const { return static_cast<int>(_indices.size()); }
    /// Removes every vertex and triangle.
    void Clear();

    /// Adds a vertex.
    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    /// Adds a vertex from its position, colour and first texture coordinates (the rest as `UIVertex` defaults).
    void AddVert(Vector3 position, Color32 color, Vector4 uv0);
    /// Adds a triangle of three added vertices; ArgumentOutOfRangeException for an index that names none.
    void AddTriangle(int index0, int index1, int index2);
    /// Adds four vertices (bottom left, top left, top right, bottom right) and the two triangles between them.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    /// Copies vertex `index` into `vertex`; ArgumentOutOfRangeException outside 0..currentVertCount-1.
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    /// Replaces vertex `index`; ArgumentOutOfRangeException outside 0..currentVertCount-1.
    void SetUIVertex(const UIVertex& vertex, int index);

    /// The vertices in order of addition.
    const std::vector<UIVertex>& vertices() const { return _vertices; }
    /// The triangle indices, three per triangle.
    const std::vector<int32_t>& indices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<int32_t> _indices;
};

} // namespace Engine
