/*
 * Joins two optional argument arrays, copying elements only when both hold some.
 */
#include "core/extensions/ParamsExtensions.h"

namespace Vesk::Core::ExtensionMethods::ParamsExtensions
{

ParamList Combine(const ParamList& originalParamList, const ParamList& paramList)
{
    // The other array is returned as it is, even if missing: an empty original with a nullopt
    // paramList gives nullopt.
    if (!originalParamList || originalParamList->empty())
        return paramList;
    if (!paramList || paramList->empty())
        return originalParamList;
    std::vector<Engine::Any> combined;
    combined.reserve(originalParamList->size() + paramList->size());
    combined.insert(combined.end(), originalParamList->begin(), originalParamList->end());
    combined.insert(combined.end(), paramList->begin(), paramList->end());
    return combined;
}

} // namespace Vesk::Core::ExtensionMethods::ParamsExtensions
