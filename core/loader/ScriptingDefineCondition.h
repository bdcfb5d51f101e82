#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Vesk::Loader
{

/// A condition on a scripting define: its name and whether it is inverted. Authored on load groups; the
/// running program never evaluates it.
struct ScriptingDefineCondition
{
    /// The define's name (authored as "_Define").
    std::string m_Define;
    /// Whether the condition holds when the define is absent (authored as "_Invert").
    bool m_Invert = false;

    /// The define's name.
    const std::string& Define() const { return m_Define; }
    /// Whether the condition is inverted.
    bool Invert() const { return m_Invert; }

    /// Same define (ordinal) and same invert flag.
    friend bool operator==(const ScriptingDefineCondition&, const ScriptingDefineCondition&) = default;
    /// Combines the define's hash and the invert flag.
    int32_t GetHashCode() const
    {
        const auto defineHash = static_cast<uint32_t>(std::hash<std::string>{}(m_Define));
        return static_cast<int32_t>(defineHash * 397u) ^ (m_Invert ? 1 : 0);
    }
};

} // namespace Vesk::Loader

namespace Vesk::Utils
{
/// The former place of the define condition.
using ScriptingDefineCondition = Vesk::Loader::ScriptingDefineCondition;
} // namespace Vesk::Utils

template <> struct std::hash<Vesk::Loader::ScriptingDefineCondition>
{
    std::size_t operator()(const Vesk::Loader::ScriptingDefineCondition& condition) const noexcept
    {
        return static_cast<std::size_t>(static_cast<uint32_t>(condition.GetHashCode()));
    }
};
