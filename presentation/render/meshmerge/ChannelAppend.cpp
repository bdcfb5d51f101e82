#include "presentation/render/meshmerge/ChannelAppend.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vesk::Render::MeshMerge
{

namespace
{
// Grows `list` by `count` entries and calls `write(first new entry)` to fill them. The new entries are zeroed first,
// a source at a time, so they are still in the cache when written.
template <class T, class Write> void Append(std::vector<T>& list, size_t count, const Write& write)
{
    const size_t start = list.size();
    if (list.capacity() - start < count)
        list.reserve(std::max(start + count, 2 * list.capacity()));
    list.resize(start + count);
    write(list.data() + start);
}

Engine::Vector3 MoveNormal(const Engine::Matrix4x4& matrix, Engine::Vector3 normal)
{
    // One length for both the cut-off and the division.
    const auto moved = matrix.MultiplyVector(normal);
    const float length = moved.magnitude();
    return length <= Engine::Vector3::kEpsilon ? Engine::Vector3::zero()
                                               : Engine::Vector3(moved.x / length, moved.y / length, moved.z / length);
}

#if defined(__SSE2__)
static_assert(sizeof(Engine::Vector3) == 3 * sizeof(float) && sizeof(Engine::Vector2) == 2 * sizeof(float));

// Four vectors as their x, y and z lanes.
struct Lanes
{
    __m128 x, y, z;
};

Lanes LoadFour(const Engine::Vector3* from)
{
    const float* f = &from->x;
    const __m128 a = _mm_loadu_ps(f);                                  // x0 y0 z0 x1
    const __m128 b = _mm_loadu_ps(f + 4);                              // y1 z1 x2 y2
    const __m128 c = _mm_loadu_ps(f + 8);                              // z2 x3 y3 z3
    const __m128 yz01 = _mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 0, 2, 1)); // y0 z0 y1 z1
    const __m128 xy23 = _mm_shuffle_ps(b, c, _MM_SHUFFLE(2, 1, 3, 2)); // x2 y2 x3 y3
    return {_mm_shuffle_ps(a, xy23, _MM_SHUFFLE(2, 0, 3, 0)), _mm_shuffle_ps(yz01, xy23, _MM_SHUFFLE(3, 1, 2, 0)),
            _mm_shuffle_ps(yz01, c, _MM_SHUFFLE(3, 0, 3, 1))};
}

void StoreFour(Engine::Vector3* to, const Lanes& v)
{
    const __m128 xy01 = _mm_unpacklo_ps(v.x, v.y);                          // x0 y0 x1 y1
    const __m128 xy23 = _mm_unpackhi_ps(v.x, v.y);                          // x2 y2 x3 y3
    const __m128 z0x1 = _mm_shuffle_ps(v.z, xy01, _MM_SHUFFLE(2, 2, 0, 0)); // z0 z0 x1 x1
    const __m128 y1z1 = _mm_shuffle_ps(xy01, v.z, _MM_SHUFFLE(1, 1, 3, 3)); // y1 y1 z1 z1
    const __m128 z2x3 = _mm_shuffle_ps(v.z, xy23, _MM_SHUFFLE(3, 2, 2, 2)); // z2 z2 x3 y3
    const __m128 y3z3 = _mm_shuffle_ps(xy23, v.z, _MM_SHUFFLE(3, 3, 3, 3)); // y3 y3 z3 z3
    float* f = &to->x;
    _mm_storeu_ps(f, _mm_shuffle_ps(xy01, z0x1, _MM_SHUFFLE(2, 0, 1, 0)));
    _mm_storeu_ps(f + 4, _mm_shuffle_ps(y1z1, xy23, _MM_SHUFFLE(1, 0, 2, 0)));
    _mm_storeu_ps(f + 8, _mm_shuffle_ps(z2x3, y3z3, _MM_SHUFFLE(2, 0, 2, 0)));
}

// One matrix row, each element in every lane.
struct Row
{
    Row(float a, float b, float c, float d) : x(_mm_set1_ps(a)), y(_mm_set1_ps(b)), z(_mm_set1_ps(c)), w(_mm_set1_ps(d))
    {
    }
    // a·x + b·y + c·z, added in that order as the matrix does.
    __m128 Times(const Lanes& v) const
    {
        return _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, v.x), _mm_mul_ps(y, v.y)), _mm_mul_ps(z, v.z));
    }

    __m128 x, y, z, w;
};
#endif
} // namespace

void AppendMovedPoints(std::vector<Engine::Vector3>& list, std::span<const Engine::Vector3> points,
                       const Engine::Matrix4x4& matrix)
{
    // A local copy stays in registers: the list written could alias the caller's matrix.
    const Engine::Matrix4x4 m = matrix;
#if defined(__SSE2__)
    const Row r0(m.m00, m.m01, m.m02, m.m03);
    const Row r1(m.m10, m.m11, m.m12, m.m13);
    const Row r2(m.m20, m.m21, m.m22, m.m23);
#endif
    Append(list, points.size(), [&](Engine::Vector3* out) {
        const Engine::Vector3* in = points.data();
        const size_t count = points.size();
        size_t i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= count; i += 4)
        {
            const Lanes p = LoadFour(in + i);
            StoreFour(out + i,
                      {_mm_add_ps(r0.Times(p), r0.w), _mm_add_ps(r1.Times(p), r1.w), _mm_add_ps(r2.Times(p), r2.w)});
        }
#endif
        for (; i < count; ++i)
            out[i] = m.MultiplyPoint3x4(in[i]);
    });
}

void AppendMovedNormals(std::vector<Engine::Vector3>& list, std::span<const Engine::Vector3> normals,
                        const Engine::Matrix4x4& matrix)
{
    const Engine::Matrix4x4 m = matrix;
#if defined(__SSE2__)
    const Row r0(m.m00, m.m01, m.m02, 0.0f);
    const Row r1(m.m10, m.m11, m.m12, 0.0f);
    const Row r2(m.m20, m.m21, m.m22, 0.0f);
    const __m128 minLength = _mm_set1_ps(Engine::Vector3::kEpsilon);
#endif
    Append(list, normals.size(), [&](Engine::Vector3* out) {
        const Engine::Vector3* in = normals.data();
        const size_t count = normals.size();
        size_t i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= count; i += 4)
        {
            const Lanes n = LoadFour(in + i);
            const Lanes moved{r0.Times(n), r1.Times(n), r2.Times(n)};
            const __m128 length = _mm_sqrt_ps(_mm_add_ps(
                _mm_add_ps(_mm_mul_ps(moved.x, moved.x), _mm_mul_ps(moved.y, moved.y)), _mm_mul_ps(moved.z, moved.z)));
            // Cleared where the length is at most the cut-off (a NaN length keeps its NaN quotient, as below).
            const __m128 tooShort = _mm_cmple_ps(length, minLength);
            StoreFour(out + i, {_mm_andnot_ps(tooShort, _mm_div_ps(moved.x, length)),
                                _mm_andnot_ps(tooShort, _mm_div_ps(moved.y, length)),
                                _mm_andnot_ps(tooShort, _mm_div_ps(moved.z, length))});
        }
#endif
        for (; i < count; ++i)
            out[i] = MoveNormal(m, in[i]);
    });
}

void AppendScaledUVs(std::vector<Engine::Vector2>& list, std::span<const Engine::Vector2> uvs, Engine::Vector2 scale,
                     Engine::Vector2 offset)
{
#if defined(__SSE2__)
    const __m128 scales = _mm_setr_ps(scale.x, scale.y, scale.x, scale.y);
    const __m128 offsets = _mm_setr_ps(offset.x, offset.y, offset.x, offset.y);
#endif
    Append(list, uvs.size(), [&](Engine::Vector2* out) {
        const Engine::Vector2* in = uvs.data();
        const size_t count = uvs.size();
        size_t i = 0;
#if defined(__SSE2__)
        for (; i + 2 <= count; i += 2)
            _mm_storeu_ps(&out[i].x, _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(&in[i].x), scales), offsets));
#endif
        for (; i < count; ++i)
            out[i] = in[i] * scale + offset;
    });
}

void ShiftIndices(const int* from, int* to, size_t count, int shift)
{
    size_t i = 0;
#if defined(__SSE2__)
    // Each group is read before it is written, and a later group lies past every earlier write when `to` is before
    // `from`.
    const __m128i shifts = _mm_set1_epi32(shift);
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)), shifts));
#endif
    for (; i < count; ++i)
        to[i] = from[i] + shift;
}

void AppendShiftedIndices(std::vector<int>& list, std::span<const int> indices, int shift)
{
    Append(list, indices.size(), [&](int* out) { ShiftIndices(indices.data(), out, indices.size(), shift); });
}

} // namespace Vesk::Render::MeshMerge
