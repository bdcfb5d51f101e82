#pragma once

#include <string_view>

namespace Vesk::Modifiers
{

class IModifierProvider;

/// The common base of modifiable variables: a stat whose current value combines a base value with modifier
/// records, one per key and provider.
class AModifiableVariable
{
public:
    virtual ~AModifiableVariable() = default;

    /// Removes the record of `key` that code set (no provider); false when there is none.
    bool RemoveModifier(std::string_view key) { return RemoveModifier(key, nullptr); }
    /// Removes the record of `key` filed under `provider`; false when there is none.
    virtual bool RemoveModifier(std::string_view key, const IModifierProvider* provider) = 0;
    /// Removes every record filed under `provider`; answers how many.
    virtual int RemoveModifiersFrom(const IModifierProvider* provider) = 0;
    /// How many records the variable holds.
    virtual int ModifierCount() const = 0;
    /// Recomputes the current value.
    virtual void Refresh() = 0;
};

} // namespace Vesk::Modifiers
