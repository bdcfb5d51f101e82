#pragma once

#include <span>
#include <string>
#include <vector>

#include "utils/conditions/ACompoundCondition.h"

namespace Vesk::Utils::RuntimeDefines
{

/// Holds when all (or any) of its defines are among the current runtime defines.
class RuntimeDefineCondition : public Vesk::Conditions::ACompoundCondition<std::string>
{
public:
    /// The defines tested ("_Defines").
    std::vector<std::string> m_Defines;

    /// Reads "_Defines" and the match type.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// The defines.
    std::span<const std::string> EvaluationCollection() override { return m_Defines; }
    /// Whether the define is one of `GlobalRuntimeDefines::CurrentDefines` (ordinal).
    bool EvaluationMethod(const std::string& item) override;
};

} // namespace Vesk::Utils::RuntimeDefines
