#pragma once

// Hashing, comparison and reading of the float vectors that snapshots hold. A float's hash is its bit pattern with
// zeros and NaNs folded together, so that values that compare equal hash equal.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <typeinfo>

#include "platform/json/JsonFwd.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "platform/text/IntegerMath.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::DataStructures::SnapshotValues
{

/// The float's hash: +0 and -0 hash alike, and so does every NaN.
inline int32_t Hash(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if (((bits - 1u) & 0x7FFFFFFFu) >= 0x7F800000u)
        bits &= 0x7F800000u;
    return static_cast<int32_t>(bits);
}
/// x ^ (y << 2).
inline int32_t Hash(Engine::Vector2 v) { return Hash(v.x) ^ (Hash(v.y) << 2); }
/// x ^ (y << 2) ^ (z >> 2).
inline int32_t Hash(Engine::Vector3 v) { return Hash(v.x) ^ (Hash(v.y) << 2) ^ (Hash(v.z) >> 2); }
/// x ^ (y << 2) ^ (z >> 2) ^ (w >> 1).
inline int32_t Hash(Engine::Quaternion q) { return Hash(q.x) ^ (Hash(q.y) << 2) ^ (Hash(q.z) >> 2) ^ (Hash(q.w) >> 1); }
/// h x 397 ^ the hash of the next field, wrapping.
template <class T> int32_t Combine(int32_t hash, const T& field)
{
    return Engine::WrappingMul(hash, 397) ^ Hash(field);
}

/// Float equality that counts two NaNs as equal (and +0 as -0).
inline bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
/// Component-wise SameFloat of two rotations.
inline bool SameRotation(Engine::Quaternion a, Engine::Quaternion b)
{
    return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z) && SameFloat(a.w, b.w);
}
/// Component-wise float equality (NaN never equal).
inline bool Same(Engine::Vector2 a, Engine::Vector2 b) { return a.x == b.x && a.y == b.y; }
/// Component-wise float equality (NaN never equal).
inline bool Same(Engine::Vector3 a, Engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

/// The equality of a snapshot with any object: false for none and for another runtime type, true for the very
/// object, else the snapshot's own comparison.
template <class TSnapshot> bool EqualsObject(const TSnapshot& snapshot, const Engine::Object* object)
{
    if (object == nullptr)
        return false;
    if (object == &snapshot)
        return true;
    if (typeid(*object) != typeid(snapshot))
        return false;
    return snapshot.Equals(static_cast<const TSnapshot*>(object));
}

/// Reads {"x", "y", "z", "w"} (missing components 0) into `out`; false, `out` unchanged, when absent or bad.
bool ReadQuaternion(Engine::AssetLoadContext& context, const Engine::Json& fields, std::string_view key,
                    Engine::Quaternion& out);
/// Reads `key`, else the older `formerKey`, as a 3-component vector.
bool ReadVector3(Engine::AssetLoadContext& context, const Engine::Json& fields, std::string_view key,
                 std::string_view formerKey, Engine::Vector3& out);

} // namespace Vesk::DataStructures::SnapshotValues
