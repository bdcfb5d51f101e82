/*
 * Compares two visual ids by the identity of their live assets, so two unset or destroyed ids
 * count as equal.
 */
#include "presentation/visualpresets/VisualIDs.h"

namespace Vesk::VisualPresets
{

bool SameVisualID(const Engine::Ptr<ABaseVisualID>& a, const Engine::Ptr<ABaseVisualID>& b)
{
    const ABaseVisualID* left = Engine::IsAlive(a) ? a.get() : nullptr;
    const ABaseVisualID* right = Engine::IsAlive(b) ? b.get() : nullptr;
    return left == right;
}

} // namespace Vesk::VisualPresets
