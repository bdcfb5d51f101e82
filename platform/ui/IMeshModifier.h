#pragma once

namespace Engine
{

class CanvasMeshBuilder;

/// A component that changes the mesh of the graphic on its object after the graphic has emitted it. The
/// modifiers of an object run in the order the components were added.
class IMeshModifier
{
public:
    virtual ~IMeshModifier() = default;
    /// Changes the graphic's vertices and triangles in place.
    virtual void ModifyMesh(CanvasMeshBuilder& mesh) = 0;
};

} // namespace Engine
