/*
 * Loads the shared layer mask from its asset field, keeping the current mask when the read fails
 * or the number does not fit.
 */
#include "utils/layers/GlobalLayerMask.h"

#include <limits>

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Utils
{

void GlobalLayerMask::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    int64_t bits = 0;
    if (!context.Read(fields, "_LayerMask", bits))
        return;
    // Read as 64 bits so that signed and unsigned spellings both pass: -1 and 4294967295 each set
    // all 32 layers.
    if (bits < std::numeric_limits<int32_t>::min() || bits > std::numeric_limits<uint32_t>::max())
    {
        context.Error("_LayerMask", "is not a 32-bit layer mask: " + std::to_string(bits));
        return;
    }
    m_LayerMask = Engine::LayerMask(static_cast<int32_t>(static_cast<uint32_t>(bits)));
}

} // namespace Vesk::Utils
