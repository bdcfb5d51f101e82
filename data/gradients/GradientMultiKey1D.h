#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/gradients/IGradient1D.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/object/Object.h"

namespace Vesk::DataStructures::Gradients
{

/// A colour gradient through any number of keys ordered by position, blended linearly between neighbours.
class GradientMultiKey1D : public Engine::Object, public IGradient1D, public Engine::IAssetFieldReader
{
public:
    /// One key: a colour at a position.
    struct GradientKey
    {
        Engine::Color m_Color;
        float m_Position = 0.0f;

        /// Transparent black at 0.
        constexpr GradientKey() = default;
        /// `color` at `position`.
        constexpr GradientKey(Engine::Color color, float position) : m_Color(color), m_Position(position) {}

        /// The five floats equal, two NaNs counting as equal.
        bool Equals(const GradientKey& other) const;
        /// Combines the colour's and the position's hashes.
        int32_t GetHashCode() const;
        friend bool operator==(const GradientKey& a, const GradientKey& b) { return a.Equals(b); }
    };

    /// Green (0, 1, 0, 1) at 0 to red (1, 0, 0, 1) at 1.
    GradientMultiKey1D();

    /// A gradient of keyCount keys, all transparent black at 0 (none for a negative count).
    static Engine::Ptr<GradientMultiKey1D> Create(int keyCount);

    /// The keys, ordered by position.
    const std::vector<GradientKey>& Keys() const { return m_Keys; }
    /// Replaces the keys (the caller keeps them ordered by position).
    void SetKeys(std::vector<GradientKey> keys) { m_Keys = std::move(keys); }

    /// Sets a key's position and colour; IndexOutOfRangeException for an index outside the keys.
    void SetColor(int index, float position, float r, float g, float b, float a);
    /// Sets a key's position and colour.
    void SetColor(int index, float position, Engine::Color color);
    /// Sets a key's colour only.
    void SetColor(int index, Engine::Color color);
    /// Sets a key's position only.
    void SetPosition(int index, float position);

    /// The colour at the position clamped into [0, 1] (NaN counts as 0): the first or last key's colour beyond
    /// them, else the blend of the two keys around it; transparent black without keys.
    Engine::Color Evaluate(float position) const override;

    /// Reads the asset form {"_Keys": [{"_Color": {"r", "g", "b", "a"}, "_Position": ..}, ...]}.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    GradientKey& KeyAt(int index);

    std::vector<GradientKey> m_Keys;
};

} // namespace Vesk::DataStructures::Gradients
