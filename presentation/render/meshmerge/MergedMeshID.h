#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vesk::Render::MeshMerge
{

/// Names one merged source: the number of its material group and its number inside the group.
struct MergedMeshID
{
    constexpr MergedMeshID() = default;
    constexpr MergedMeshID(uint16_t groupId, uint32_t id) : _groupId(groupId), _id(id) {}

    /// The id that names nothing.
    static constexpr MergedMeshID GetInvalid() { return {}; }

    uint16_t GroupID() const { return _groupId; }
    uint32_t ID() const { return _id; }
    /// True when both parts are non-zero.
    bool IsValid() const { return _groupId != 0 && _id != 0; }

    /// "GID: {group}, ID: {id}".
    std::string ToString() const;
    /// id XOR (group id << 24).
    size_t GetHashCode() const { return static_cast<size_t>(_id ^ (static_cast<uint32_t>(_groupId) << 24)); }

    friend bool operator==(const MergedMeshID&, const MergedMeshID&) = default;

private:
    uint16_t _groupId = 0;
    uint32_t _id = 0;
};

} // namespace Vesk::Render::MeshMerge

template <> struct std::hash<Vesk::Render::MeshMerge::MergedMeshID>
{
    size_t operator()(const Vesk::Render::MeshMerge::MergedMeshID& id) const noexcept { return id.GetHashCode(); }
};
