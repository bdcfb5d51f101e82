#pragma once

#include <span>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Vesk::Render::MeshMerge
{

/// Appends of a source's channels to a container's lists, each entry written once. Four entries at a time where the
/// processor has four-wide floats, with the same operations in the same order as the scalar code, so the values are
/// equal bit for bit.

/// Appends every point moved by `matrix` (`MultiplyPoint3x4`).
void AppendMovedPoints(std::vector<Engine::Vector3>& list, std::span<const Engine::Vector3> points,
                       const Engine::Matrix4x4& matrix);
/// Appends every normal moved by the upper 3x3 of `matrix` and normalised: zero when its length is at most
/// `Vector3::kEpsilon`, the same values `normalized()` gives.
void AppendMovedNormals(std::vector<Engine::Vector3>& list, std::span<const Engine::Vector3> normals,
                        const Engine::Matrix4x4& matrix);
/// Appends every coordinate as uv × `scale` + `offset`.
void AppendScaledUVs(std::vector<Engine::Vector2>& list, std::span<const Engine::Vector2> uvs, Engine::Vector2 scale,
                     Engine::Vector2 offset);
/// Writes `from[i]` + `shift` to `to[i]` front to back, so `to` may lie before `from` in the same list.
void ShiftIndices(const int* from, int* to, size_t count, int shift);
/// Appends every index plus `shift`.
void AppendShiftedIndices(std::vector<int>& list, std::span<const int> indices, int shift);

} // namespace Vesk::Render::MeshMerge
