/*
 * Reads a list of defines from authored fields and answers for one define at a time whether it is
 * on, while the base class takes care of the match type.
 */
#include "utils/defines/RuntimeDefineCondition.h"

#include <algorithm>

#include "utils/defines/GlobalRuntimeDefines.h"

namespace Vesk::Utils::RuntimeDefines
{

void RuntimeDefineCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ACompoundCondition::ReadFields(fields, context);
    context.Read(fields, "_Defines", m_Defines);
}

bool RuntimeDefineCondition::EvaluationMethod(const std::string& item)
{
    // Looked up anew for each define, so no stale list is kept.
    const std::vector<std::string>& current = GlobalRuntimeDefines::CurrentDefines();
    return std::find(current.begin(), current.end(), item) != current.end();
}

} // namespace Vesk::Utils::RuntimeDefines
