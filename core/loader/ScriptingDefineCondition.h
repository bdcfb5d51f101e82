#pragma once

#include <string>

namespace Vesk::Utils
{

/// A condition on a scripting define: its name and whether it is inverted. Authored on load groups; the
/// running program never evaluates it.
struct ScriptingDefineCondition
{
    /// The define's name (authored as "_Define").
    std::string m_Define;
    /// Whether the condition holds when the define is absent (authored as "_Invert").
    bool m_Invert = false;
};

} // namespace Vesk::Utils
