/*
 * Keeps shader property values in five hash maps, one per kind of value, keyed by property id.
 * Overloads that take a name turn it into an id through Shader::PropertyToID and hand over to the
 * id overloads, so both routes reach the same entry. Each id setter calls Forget before it writes
 * its own map, which keeps an id in at most one map. Readers look only in the map of their kind,
 * so asking for a float where an integer is held finds nothing. Colours have no map and pass
 * through the vector calls.
 */
#include "platform/render/ShaderPropertySheet.h"

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace Engine
{

namespace
{
// Writes value on a miss too, so a caller's old content never survives a failed lookup: with value
// at 3 and no entry for the id, the result is false and value becomes 0.
template <class Map, class Value> bool Find(const Map& map, int32_t id, Value& value)
{
    const auto found = map.find(id);
    if (found == map.end())
    {
        value = Value{};
        return false;
    }
    value = found->second;
    return true;
}
} // namespace

// Need not know which kind the id holds, since erasing an absent key does nothing. A map added for
// a new kind must be listed here as well as in Has, Empty and Clear, or one id could hold two
// kinds at once.
void ShaderPropertySheet::Forget(int32_t id)
{
    _floats.erase(id);
    _floatArrays.erase(id);
    _integers.erase(id);
    _vectors.erase(id);
    _textures.erase(id);
}

void ShaderPropertySheet::SetFloat(int32_t id, float value)
{
    // After SetInteger(7, 2), SetFloat(7, 0.5f) drops the integer here, so GetInteger(7) then
    // gives 0.
    Forget(id);
    _floats[id] = value;
}

bool ShaderPropertySheet::TryGetFloat(int32_t id, float& value) const { return Find(_floats, id, value); }

void ShaderPropertySheet::SetFloatArray(int32_t id, std::span<const float> values)
{
    // Copied before forgetting: `values` may view this very property.
    std::vector<float> copy(values.begin(), values.end());
    Forget(id);
    _floatArrays[id] = std::move(copy);
}

void ShaderPropertySheet::SetFloatArray(std::string_view name, std::span<const float> values)
{
    SetFloatArray(Shader::PropertyToID(name), values);
}

std::span<const float> ShaderPropertySheet::GetFloatArray(int32_t id) const
{
    const auto found = _floatArrays.find(id);
    // An empty span stands both for an absent array and for a stored array without elements.
    return found == _floatArrays.end() ? std::span<const float>() : std::span<const float>(found->second);
}

std::span<const float> ShaderPropertySheet::GetFloatArray(std::string_view name) const
{
    return GetFloatArray(Shader::PropertyToID(name));
}

void ShaderPropertySheet::SetInteger(int32_t id, int32_t value)
{
    Forget(id);
    _integers[id] = value;
}

void ShaderPropertySheet::SetInteger(std::string_view name, int32_t value)
{
    SetInteger(Shader::PropertyToID(name), value);
}

int32_t ShaderPropertySheet::GetInteger(int32_t id) const
{
    int32_t value = 0;
    // The returned bool can be ignored because a miss leaves 0 in value.
    Find(_integers, id, value);
    return value;
}

int32_t ShaderPropertySheet::GetInteger(std::string_view name) const { return GetInteger(Shader::PropertyToID(name)); }

void ShaderPropertySheet::SetVector(int32_t id, Vector4 value)
{
    Forget(id);
    _vectors[id] = value;
}

bool ShaderPropertySheet::TryGetVector(int32_t id, Vector4& value) const { return Find(_vectors, id, value); }

void ShaderPropertySheet::SetTexture(int32_t id, Ptr<Texture> texture)
{
    Forget(id);
    _textures[id] = std::move(texture);
}

bool ShaderPropertySheet::TryGetTexture(int32_t id, Ptr<Texture>& texture) const
{
    return Find(_textures, id, texture);
}

void ShaderPropertySheet::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }

float ShaderPropertySheet::GetFloat(int32_t id) const
{
    float value = 0.0f;
    TryGetFloat(id, value);
    return value;
}

float ShaderPropertySheet::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }

void ShaderPropertySheet::SetVector(std::string_view name, Vector4 value)
{
    SetVector(Shader::PropertyToID(name), value);
}

Vector4 ShaderPropertySheet::GetVector(int32_t id) const
{
    Vector4 value;
    TryGetVector(id, value);
    return value;
}

Vector4 ShaderPropertySheet::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }

void ShaderPropertySheet::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }

Color ShaderPropertySheet::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

void ShaderPropertySheet::SetTexture(std::string_view name, Ptr<Texture> texture)
{
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}

Ptr<Texture> ShaderPropertySheet::GetTexture(int32_t id) const
{
    Ptr<Texture> texture;
    TryGetTexture(id, texture);
    return texture;
}

Ptr<Texture> ShaderPropertySheet::GetTexture(std::string_view name) const
{
    return GetTexture(Shader::PropertyToID(name));
}

bool ShaderPropertySheet::Has(int32_t id) const
{
    // Tests for the key and not the value, so a stored 0, an empty array or a null texture counts
    // as held.
    return _floats.contains(id) || _floatArrays.contains(id) || _integers.contains(id) || _vectors.contains(id) ||
           _textures.contains(id);
}

void ShaderPropertySheet::Clear()
{
    _floats.clear();
    _floatArrays.clear();
    _integers.clear();
    _vectors.clear();
    _textures.clear();
}

} // namespace Engine
