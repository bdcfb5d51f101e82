/*
 * Turns run-time type information into readable names by demangling, then dropping qualifiers in a
 * single pass. A name that cannot be demangled is used in its raw form.
 */
#include "platform/object/TypeName.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace Engine
{

std::string FullTypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler returns malloc'ed memory, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string StripNamespaces(const std::string& qualifiedName)
{
    // Keep only the last `::` component of every name segment; segments are split by template punctuation.
    std::string name = qualifiedName;
    static const std::string anonymous = "(anonymous namespace)::";
    // Removed up front because its space and parentheses would count as segment punctuation and
    // leave "(anonymous namespace)" in the result. The search resumes at the same index, as the
    // erase moves the following text there.
    for (size_t at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous, at))
        name.erase(at, anonymous.size());
    std::string result;
    result.reserve(name.size());
    size_t segmentStart = 0;
    for (size_t i = 0; i < name.size(); ++i)
    {
        const char c = name[i];
        if (c == ':' && i + 1 < name.size() && name[i + 1] == ':')
        {
            // Cuts the qualifier just copied: for "Pair<Outer::Leaf>" the result "Pair<Outer"
            // shrinks to "Pair<", and "Leaf" follows.
            result.resize(segmentStart);
            ++i;
            continue;
        }
        result.push_back(c);
        if (c == '<' || c == '>' || c == ',' || c == ' ' || c == '(' || c == ')' || c == '*' || c == '&')
            segmentStart = result.size();
    }
    return result;
}

std::string TypeName(const std::type_info& type) { return StripNamespaces(FullTypeName(type)); }

std::string TypeName(std::type_index type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return StripNamespaces(status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name()));
}

} // namespace Engine
