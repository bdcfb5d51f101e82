#pragma once

#include <cstdint>

namespace Vesk::DataStructures::Protected
{

/// An int kept masked in memory and in saves, so that a memory scan or a glance at a save does not find the plain
/// value. Obfuscation only: the mask is a setting (SaveSettings), not a secret.
class SInt
{
public:
    /// 0.
    SInt() : SInt(0) {}
    /// The protected form of value.
    SInt(int32_t value); // NOLINT(google-explicit-constructor): a plain int converts, as the saved value does

    /// The value whose stored part is protectedValue.
    static SInt FromProtected(int32_t protectedValue);

    /// The plain value.
    int32_t Value() const;
    /// The plain value.
    operator int32_t() const { return Value(); } // NOLINT(google-explicit-constructor)
    /// The stored part.
    int32_t ProtectedValue() const { return _protected; }

    /// The protected sum (wrapping; callers that must not wrap check first).
    SInt operator+(SInt other) const;
    /// The protected difference (wrapping).
    SInt operator-(SInt other) const;
    /// Equal values.
    bool operator==(const SInt& other) const { return _protected == other._protected; }

private:
    int32_t _protected = 0;
};

} // namespace Vesk::DataStructures::Protected
