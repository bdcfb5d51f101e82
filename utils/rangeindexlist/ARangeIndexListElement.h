#pragma once

#include <cstdint>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Vesk::Utils::RangeIndexList
{

/// Base of the elements of a range-indexed list (such as a chance table per wave range): each applies from its
/// authored "_Index" on, and the list keeps them sorted by it. Any whole number is a valid index.
class ARangeIndexListElement : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// The index the element applies from.
    int32_t Index() const { return m_Index; }
    /// Sets the index.
    void SetIndex(int32_t index) { m_Index = index; }

    /// Index ascending: 0 for the element itself, positive against none.
    int32_t CompareTo(const ARangeIndexListElement* other) const;
    /// True when `a` goes before `b` (none first), for sorting a list of elements.
    static bool Precedes(const Engine::Ptr<ARangeIndexListElement>& a, const Engine::Ptr<ARangeIndexListElement>& b);

    /// Reads "_Index"; a derived element reads its own fields after calling this.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ARangeIndexListElement() = default;

private:
    int32_t m_Index = 0;
};

} // namespace Vesk::Utils::RangeIndexList
