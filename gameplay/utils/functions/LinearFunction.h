#pragma once

#include "gameplay/utils/functions/AFunction.h"

namespace Cogfront
{

/// `_Increment` × x + `_YShift`.
class LinearFunction : public AFunction
{
public:
    float m_Increment = 0.0f;
    float m_YShift = 0.0f;

    float Evaluate(float x) const override;
    /// Reads "_Increment" and "_YShift".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
