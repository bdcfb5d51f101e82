#pragma once

#include "gameplay/utils/functions/AFunction.h"

namespace Cogfront
{

/// pow(x, `_Power`) × `_Multiplier` + `_Shift` in single precision: pow(x, 0) is 1 for every x, and a negative x
/// with a fractional power gives NaN.
class PowerFunction : public AFunction
{
public:
    float m_Power = 0.0f;
    float m_Multiplier = 0.0f;
    float m_Shift = 0.0f;

    float Evaluate(float x) const override;
    /// Reads "_Power", "_Multiplier" and "_Shift".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
