/*
 * Keeps one process-wide table of 32 layer names, which the static methods read, change and reset.
 */
#include "platform/render/LayerMask.h"

#include <array>
#include <utility>

namespace Engine
{

namespace
{

std::array<std::string, 32> StartupNames()
{
    std::array<std::string, 32> names;
    names[0] = "Default";
    return names;
}

std::array<std::string, 32>& Names()
{
    // Built on the first call, so code running during static initialisation finds the table
    // filled.
    static std::array<std::string, 32> names = StartupNames();
    return names;
}

} // namespace

std::string LayerMask::LayerToName(int32_t layer)
{
    if (layer < 0 || layer > 31)
        return {};
    // Returns a copy, which later renames leave alone.
    return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int32_t layer, std::string name)
{
    if (layer < 0 || layer > 31)
        return;
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() { Names() = StartupNames(); }

} // namespace Engine
