/*
 * Collects vertices and triangle indices in two growing lists, where an index names a vertex by
 * its order of addition. Vertices therefore go in before the triangles that use them. They are
 * removed only all together, along with the indices, so a stored index stays valid.
 */
#include "platform/ui/CanvasMeshBuilder.h"

#include "platform/diagnostics/Exceptions.h"

#include <string>

namespace Engine
{

namespace
{
void CheckIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw ArgumentOutOfRangeException("Vertex index " + std::to_string(index) + " is outside the mesh of " +
                                              std::to_string(count) + " vertices",
                                          "index");
}
} // namespace

void CanvasMeshBuilder::Clear()
{
    _vertices.clear();
    _indices.clear();
}

void CanvasMeshBuilder::AddVert(Vector3 position, Color32 color, Vector4 uv0)
{
    UIVertex vertex;
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = uv0;
    _vertices.push_back(vertex);
}

void CanvasMeshBuilder::AddTriangle(int index0, int index1, int index2)
{
    const int count = currentVertCount();
    // All three are checked before the first is stored, so a refused triangle leaves no partial
    // entry.
    CheckIndex(index0, count);
    CheckIndex(index1, count);
    CheckIndex(index2, count);
    _indices.push_back(index0);
    _indices.push_back(index1);
    _indices.push_back(index2);
}

void CanvasMeshBuilder::AddUIVertexQuad(const std::array<UIVertex, 4>& quad)
{
    // Added to a mesh of 4 vertices, the quad gets triangles 4, 5, 6 and 6, 7, 4, which share the
    // diagonal from 4 to 6.
    const int start = currentVertCount();
    for (const UIVertex& vertex : quad)
        _vertices.push_back(vertex);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void CanvasMeshBuilder::PopulateUIVertex(UIVertex& vertex, int index) const
{
    CheckIndex(index, currentVertCount());
    vertex = _vertices[static_cast<size_t>(index)];
}

void CanvasMeshBuilder::SetUIVertex(const UIVertex& vertex, int index)
{
    CheckIndex(index, currentVertCount());
    _vertices[static_cast<size_t>(index)] = vertex;
}

} // namespace Engine
