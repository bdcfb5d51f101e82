#pragma once

namespace Vesk::Render
{

/// What happens to a source once its mesh is placed in a container.
enum class OnMergeAction
{
    None = 0,
    DisableRenderer = 1,
    DeactivateParentGO = 2,
    DestroyParentGO = 3,
};

} // namespace Vesk::Render

namespace Vesk::Render::MeshMerge
{
using Vesk::Render::OnMergeAction;
} // namespace Vesk::Render::MeshMerge
