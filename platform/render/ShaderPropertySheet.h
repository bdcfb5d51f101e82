#pragma once

// The values of shader properties by id, as materials and material property blocks both hold them.

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/object/Object.h"

namespace Engine
{

class Texture;

/// Floats, float arrays, integers, vectors (colours are vectors) and textures by shader property id or name (see
/// `Shader::PropertyToID`). A property holds one kind of value: setting another kind under the same id replaces it.
/// Reading a property that is not held gives 0, the zero vector, transparent black or no texture.
class ShaderPropertySheet
{
public:
    /// Sets the float `name`.
    void SetFloat(std::string_view name, float value);
    /// The float `id`.
    float GetFloat(int32_t id) const;
    /// The float `name`.
    float GetFloat(std::string_view name) const;
    /// Sets the vector `name`.
    void SetVector(std::string_view name, Vector4 value);
    /// The vector `id`.
    Vector4 GetVector(int32_t id) const;
    /// The vector `name`.
    Vector4 GetVector(std::string_view name) const;
    /// Sets the colour `id` (held as a vector).
    void SetColor(int32_t id, Color value) { SetVector(id, Vector4(value)); }
    /// Sets the colour `name`.
    void SetColor(std::string_view name, Color value);
    /// The colour `id`.
    Color GetColor(int32_t id) const { return Color(GetVector(id)); }
    /// The colour `name`.
    Color GetColor(std::string_view name) const;
    /// Sets the texture `name`.
    void SetTexture(std::string_view name, Ptr<Texture> texture);
    /// The texture `id`.
    Ptr<Texture> GetTexture(int32_t id) const;
    /// The texture `name`.
    Ptr<Texture> GetTexture(std::string_view name) const;

    /// Sets the float array `name` to a copy of `values`.
    void SetFloatArray(std::string_view name, std::span<const float> values);
    /// Sets the float array `id` to a copy of `values`.
    void SetFloatArray(int32_t id, std::span<const float> values);
    /// The float array `id` (empty when there is none); the sheet keeps it, so the view lives until the next change.
    std::span<const float> GetFloatArray(int32_t id) const;
    /// The float array `name`.
    std::span<const float> GetFloatArray(std::string_view name) const;
    /// Sets the integer `name`.
    void SetInteger(std::string_view name, int32_t value);
    /// Sets the integer `id`.
    void SetInteger(int32_t id, int32_t value);
    /// The integer `id`; 0 when there is none.
    int32_t GetInteger(int32_t id) const;
    /// The integer `name`.
    int32_t GetInteger(std::string_view name) const;

    /// Sets a float.
    void SetFloat(int32_t id, float value);
    /// The float under `id`; false (and 0) when there is none.
    bool TryGetFloat(int32_t id, float& value) const;
    /// Sets a vector (or a colour's channels).
    void SetVector(int32_t id, Vector4 value);
    /// The vector under `id`; false (and zero) when there is none.
    bool TryGetVector(int32_t id, Vector4& value) const;
    /// Sets a texture (null included: a property set to no texture).
    void SetTexture(int32_t id, Ptr<Texture> texture);
    /// The texture under `id`; false (and null) when there is none.
    bool TryGetTexture(int32_t id, Ptr<Texture>& texture) const;

    /// True when any value is held under `id`.
    bool Has(int32_t id) const;
    /// True when nothing is held.
    bool Empty() const
    {
        return _floats.empty() && _floatArrays.empty() && _integers.empty() && _vectors.empty() && _textures.empty();
    }
    /// Forgets every value.
    void Clear();

private:
    void Forget(int32_t id);

    std::unordered_map<int32_t, float> _floats;
    std::unordered_map<int32_t, std::vector<float>> _floatArrays;
    std::unordered_map<int32_t, int32_t> _integers;
    std::unordered_map<int32_t, Vector4> _vectors;
    std::unordered_map<int32_t, Ptr<Texture>> _textures;
};

} // namespace Engine
