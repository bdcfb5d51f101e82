#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Vesk::Utils
{

/// Names the inherited members an editor hides on the marked class (attach with Attribute); the running system
/// does not read it.
class HideInheritedMembersAttribute
{
public:
    /// An attribute hiding the members named.
    explicit HideInheritedMembersAttribute(std::vector<std::string> memberNames) : _memberNames(std::move(memberNames))
    {
    }

    /// The names of the hidden members.
    const std::vector<std::string>& MemberNames() const { return _memberNames; }
    /// Sets the names of the hidden members.
    void SetMemberNames(std::vector<std::string> memberNames) { _memberNames = std::move(memberNames); }

private:
    std::vector<std::string> _memberNames;
};

} // namespace Vesk::Utils
