#pragma once

#include <utility>
#include <vector>

namespace Engine
{

/// One key of an animation curve: a value at a time, with the slopes into and out of it.
struct Keyframe
{
    /// The key's time.
    float time = 0.0f;
    /// The curve's value at the key.
    float value = 0.0f;
    /// The slope arriving at the key.
    float inTangent = 0.0f;
    /// The slope leaving the key.
    float outTangent = 0.0f;

    /// Member-wise equality.
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// An authored curve, kept as its keys in time order (a key whose time is not a number goes last). A value held
/// inline by whoever authors it.
class AnimationCurve
{
public:
    /// A curve without keys.
    AnimationCurve() = default;
    /// A curve of these keys.
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }
    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// The keys in time order.
    const std::vector<Keyframe>& keys() const { return _keys; }
    /// Replaces the keys; they are sorted by time (keys of equal time keep their order).
    void SetKeys(std::vector<Keyframe> keys);
    /// The number of keys.
    int length() const { return static_cast<int>(_keys.size()); }
    /// Adds a key (kept in time order); answers its index.
    int AddKey(Keyframe key);

    /// The curve's value at `time`: cubic Hermite between the keys around it, using their out and in slopes; the
    /// first or last key's value before the first or after the last key; 0 without keys. Keys whose time is not a
    /// number are ignored.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

} // namespace Engine
