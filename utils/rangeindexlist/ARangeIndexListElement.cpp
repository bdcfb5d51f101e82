/*
 * Orders list elements by index and reads that index from authored fields, with a missing element
 * sorting before a present one.
 */
#include "utils/rangeindexlist/ARangeIndexListElement.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Utils::RangeIndexList
{

int32_t ARangeIndexListElement::CompareTo(const ARangeIndexListElement* other) const
{
    if (other == this)
        return 0;
    if (other == nullptr)
        return 1;
    // Compared rather than subtracted, as the difference of two far-apart indexes could overflow
    // int32_t.
    return m_Index < other->m_Index ? -1 : (m_Index > other->m_Index ? 1 : 0);
}

bool ARangeIndexListElement::Precedes(const Engine::Ptr<ARangeIndexListElement>& a,
                                      const Engine::Ptr<ARangeIndexListElement>& b)
{
    // Two missing elements are equal, so neither precedes the other, as std::sort requires.
    if (a == nullptr)
        return b != nullptr;
    return a->CompareTo(b.get()) < 0;
}

void ARangeIndexListElement::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Index", m_Index);
}

} // namespace Vesk::Utils::RangeIndexList
