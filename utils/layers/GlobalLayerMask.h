#pragma once

#include <cstdint>

#include "platform/assets/ScriptableObject.h"
#include "platform/render/LayerMask.h"

namespace Vesk::Utils
{

/// An authored layer mask that several features share ("_LayerMask": the mask's bits as a number).
class GlobalLayerMask : public Engine::ScriptableObject
{
public:
    GlobalLayerMask() = default;

    /// The mask.
    Engine::LayerMask Mask() const { return m_LayerMask; }
    /// Sets the mask.
    void SetMask(Engine::LayerMask mask) { m_LayerMask = mask; }

    /// The mask, as the engine takes it.
    operator Engine::LayerMask() const { return m_LayerMask; }
    /// The mask's bits.
    explicit operator int32_t() const { return m_LayerMask.value; }

    /// Reads "_LayerMask": a whole number whose 32 bits are the layers (0 … 4294967295, or negative for bit 31).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::LayerMask m_LayerMask;
};

} // namespace Vesk::Utils
