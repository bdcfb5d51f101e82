#pragma once

#include <cstdint>

#include "data/encryption/SaveSettings.h"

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
    static SInt FromProtected(int32_t protectedValue)
    {
        SInt result;
        result._protected = protectedValue;
        return result;
    }

    /// The plain value.
    int32_t Value() const { return Masked(_protected); }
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
    // In the header: every balance operation masks and unmasks.
    static int32_t Masked(int32_t value)
    {
        return static_cast<int32_t>(static_cast<uint32_t>(value) ^ Saving::SaveSettings::PROTECTED_INT_MASK);
    }

    int32_t _protected = 0;
};

inline SInt::SInt(int32_t value) : _protected(Masked(value)) {}

} // namespace Vesk::DataStructures::Protected
