#include "platform/render/Shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace Engine
{

namespace
{
// Ids are handed out in order of first use; components compute theirs in static initialisers, so the table is
// guarded.
struct PropertyTable
{
    std::mutex lock;
    std::unordered_map<std::string, int32_t> ids;
    std::vector<std::string> names;
};

PropertyTable& Table()
{
    static PropertyTable table;
    return table;
}
} // namespace

int32_t Shader::PropertyToID(std::string_view name)
{
    PropertyTable& table = Table();
    std::lock_guard guard(table.lock);
    const auto [entry, added] = table.ids.try_emplace(std::string(name), static_cast<int32_t>(table.names.size()));
    if (added)
        table.names.emplace_back(name);
    return entry->second;
}

std::string Shader::PropertyName(int32_t id)
{
    PropertyTable& table = Table();
    std::lock_guard guard(table.lock);
    if (id < 0 || static_cast<size_t>(id) >= table.names.size())
        return {};
    return table.names[static_cast<size_t>(id)];
}

} // namespace Engine
