/*
 * Holds a gradient as a list of coloured keys and blends between neighbours. Keys come from the
 * defaults, from Create or from an asset, and are changed through KeyAt, which checks the index.
 * Evaluate walks the list in stored order and relies on ascending positions, which no method here
 * enforces by sorting.
 */
#include "data/gradients/GradientMultiKey1D.h"

#include <bit>
#include <cmath>
#include <string>

#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::DataStructures::Gradients
{
namespace
{
// The float equality that counts two NaNs as equal.
bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// A hash that agrees with SameFloat: one value for every NaN and for both zeros.
int32_t FloatHash(float value)
{
    if (std::isnan(value))
        return 0x7FC00000;
    // 0.0 and -0.0 compare equal but differ in their bits, so equal keys would otherwise hash
    // differently.
    if (value == 0.0f)
        return 0;
    return std::bit_cast<int32_t>(value);
}

// Into [0, 1], with NaN taken as 0 so that every position finds a key.
float Clamp01(float value)
{
    // Written as a negated comparison because every comparison with NaN is false; "value <= 0"
    // would let NaN through.
    if (!(value > 0.0f))
        return 0.0f;
    return value > 1.0f ? 1.0f : value;
}

Engine::Color Blend(Engine::Color a, Engine::Color b, float t)
{
    return Engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
} // namespace

bool GradientMultiKey1D::GradientKey::Equals(const GradientKey& other) const
{
    return SameFloat(m_Color.r, other.m_Color.r) && SameFloat(m_Color.g, other.m_Color.g) &&
           SameFloat(m_Color.b, other.m_Color.b) && SameFloat(m_Color.a, other.m_Color.a) &&
           SameFloat(m_Position, other.m_Position);
}

int32_t GradientMultiKey1D::GradientKey::GetHashCode() const
{
    // Unsigned arithmetic, so overflow wraps instead of being undefined.
    uint32_t hash = 17;
    for (const float part : {m_Color.r, m_Color.g, m_Color.b, m_Color.a, m_Position})
        hash = hash * 31u + static_cast<uint32_t>(FloatHash(part));
    return static_cast<int32_t>(hash);
}

GradientMultiKey1D::GradientMultiKey1D()
    : m_Keys{GradientKey(Engine::Color(0.0f, 1.0f, 0.0f, 1.0f), 0.0f),
             GradientKey(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 1.0f)}
{
}

Engine::Ptr<GradientMultiKey1D> GradientMultiKey1D::Create(int keyCount)
{
    auto gradient = Engine::MakeObject<GradientMultiKey1D>();
    // Replaces the two default keys. Create(3) gives three default-constructed keys; zero or a
    // negative count gives none, and Evaluate then returns a default colour.
    gradient->m_Keys.assign(keyCount > 0 ? static_cast<size_t>(keyCount) : 0, GradientKey());
    return gradient;
}

GradientMultiKey1D::GradientKey& GradientMultiKey1D::KeyAt(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_Keys.size())
        throw Engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return m_Keys[static_cast<size_t>(index)];
}

void GradientMultiKey1D::SetColor(int index, float position, float r, float g, float b, float a)
{
    SetColor(index, position, Engine::Color(r, g, b, a));
}

void GradientMultiKey1D::SetColor(int index, float position, Engine::Color color)
{
    // The key is fetched before anything is written, so a bad index throws with the gradient
    // unchanged.
    GradientKey& key = KeyAt(index);
    key.m_Color = color;
    key.m_Position = position;
}

void GradientMultiKey1D::SetColor(int index, Engine::Color color) { KeyAt(index).m_Color = color; }

void GradientMultiKey1D::SetPosition(int index, float position) { KeyAt(index).m_Position = position; }

Engine::Color GradientMultiKey1D::Evaluate(float position) const
{
    if (m_Keys.empty())
        return Engine::Color();
    position = Clamp01(position);
    const GradientKey& first = m_Keys.front();
    const GradientKey& last = m_Keys.back();
    // Positions before the first key or after the last take that key's colour: with keys at 0.2
    // and 0.8, 0.1 gives the first.
    if (position <= first.m_Position)
        return first.m_Color;
    if (position >= last.m_Position)
        return last.m_Color;

    // Between two keys here, so there are at least two.
    size_t i = 0;
    // The first matching pair wins. With keys at 0, 0.5, 0.5 and 1, position 0.5 matches the first
    // pair with t = 1 and gives the second key's colour.
    for (size_t candidate = 0; candidate + 1 < m_Keys.size(); ++candidate)
        if (m_Keys[candidate].m_Position <= position && position <= m_Keys[candidate + 1].m_Position)
        {
            i = candidate;
            break;
        }
    const GradientKey& from = m_Keys[i];
    const GradientKey& to = m_Keys[i + 1];
    // With keys at 0.2 and 0.6, position 0.3 gives t = 0.1 / 0.4 = 0.25. Clamp01 also turns the
    // NaN of 0 / 0 into 0.
    const float t = Clamp01((position - from.m_Position) / (to.m_Position - from.m_Position));
    return Blend(from.m_Color, to.m_Color, t);
}

void GradientMultiKey1D::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    std::vector<GradientKey> keys;
    // ReadArray's result does not cover errors inside elements, so the count before and after
    // shows whether any key was bad.
    const int errorsBefore = context.ErrorCount();
    const bool read = context.ReadArray(fields, "_Keys", [&](const Engine::Json& element, int index) {
        GradientKey key;
        if (!element.is_object())
        {
            context.Error("_Keys[" + std::to_string(index) + "]",
                          std::string("must be a JSON object, but is ") + element.type_name());
            // Leaves only this element, so later bad keys are reported in the same pass.
            return;
        }
        Vesk::Utils::ReadAssetValue(element, "_Color", key.m_Color, context);
        context.Read(element, "_Position", key.m_Position);
        keys.push_back(key);
    });
    // All or nothing: one bad key keeps the previous list, since dropping it alone would change
    // the blend.
    if (read && context.ErrorCount() == errorsBefore)
        m_Keys = std::move(keys);
}

} // namespace Vesk::DataStructures::Gradients
