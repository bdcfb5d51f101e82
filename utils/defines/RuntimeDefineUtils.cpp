/*
 * Scans define conditions for the first one that is not met and answers true there, so a true
 * result means failure to match.
 */
#include "utils/defines/RuntimeDefineUtils.h"

#include <algorithm>

#include "core/extensions/StringExtensions.h"

namespace Vesk::Utils::RuntimeDefines::RuntimeDefineUtils
{

bool ResolveState(const std::vector<Vesk::Loader::ScriptingDefineCondition>* defineConditions,
                  std::span<const std::string> currentSymbols)
{
    if (defineConditions == nullptr)
        return false;
    for (const Vesk::Loader::ScriptingDefineCondition& condition : *defineConditions)
    {
        // A blank symbol would otherwise normally count as absent and turn a required condition
        // into an unmet one.
        if (Core::ExtensionMethods::StringExtensions::IsNullEmptyOrWhitespace(condition.Define()))
            continue;
        const bool found =
            std::find(currentSymbols.begin(), currentSymbols.end(), condition.Define()) != currentSymbols.end();
        // Unmet means that presence equals the invert flag: absent and required (false, false), or
        // present and inverted (true, true).
        if (found == condition.Invert())
            return true;
    }
    return false;
}

bool ResolveState(const std::vector<Vesk::Loader::ScriptingDefineCondition>& defineConditions,
                  std::span<const std::string> currentSymbols)
{
    return ResolveState(&defineConditions, currentSymbols);
}

} // namespace Vesk::Utils::RuntimeDefines::RuntimeDefineUtils
