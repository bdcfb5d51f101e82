#pragma once

#include <vector>

#include "gameplay/utils/functions/AFunction.h"
#include "gameplay/utils/functions/ARangeListElement.h"

namespace Cogfront
{

/// A function made of other functions, each over its range: the first entry whose RangeTo is at or above x (a bound
/// belongs to the lower entry), else the last entry, gives the value at the unshifted x.
class PiecewiseFunction : public AFunction
{
public:
    /// One piece: a function (may be absent) up to its RangeTo.
    class FunctionEntry : public ARangeListElement
    {
    public:
        Engine::Ptr<AFunction> m_Function;

        const Engine::Ptr<AFunction>& Function() const { return m_Function; }
        /// The function at x; 0 without one.
        float Evaluate(float x) const { return m_Function ? m_Function->Evaluate(x) : 0.0f; }
        /// Reads "_RangeTo" and "_Function" ({"$type": ...} or null).
        void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    };

    std::vector<Engine::Ptr<FunctionEntry>> m_Functions;

    /// 0 without entries.
    float Evaluate(float x) const override;
    /// Reads "_Functions".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
