#pragma once

#include <utility>

#include "gameplay/utils/functions/ARangeListElement.h"
#include "utils/fields/AssetValueReader.h"

namespace Cogfront
{

/// A range-list element carrying one value ("_Value").
template <class T> class RangeListElement : public ARangeListElement
{
public:
    const T& Value() const { return m_Value; }
    void SetValue(T value) { m_Value = std::move(value); }

    /// Reads "_RangeTo" and "_Value".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ARangeListElement::ReadFields(fields, context);
        Vesk::Utils::ReadAssetValue(fields, "_Value", m_Value, context);
    }

private:
    T m_Value{};
};

} // namespace Cogfront
