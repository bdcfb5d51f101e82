#pragma once

#include <cstdint>

namespace Vesk::DataStructures::Protected
{

/// A double kept masked in memory and in saves as three parts: P1 (the masked bits), P2 (the bits rotated and
/// masked again) and Side (the parity of the bits). The two later parts let a read tell a consistent set of parts
/// from an edited or damaged one. Obfuscation only: the masks are settings (SaveSettings), not secrets.
class SDouble
{
public:
    /// 0.
    SDouble() : SDouble(0.0) {}
    /// The protected form of value.
    SDouble(double value); // NOLINT(google-explicit-constructor): a plain double converts, as the saved value does

    /// The value of the stored parts; false (and 0) when the parts do not belong together or hold no finite number.
    static bool TryFromParts(int64_t p1, int64_t p2, bool side, SDouble& result);

    /// The plain value.
    double Value() const;
    /// The plain value.
    operator double() const { return Value(); } // NOLINT(google-explicit-constructor)
    /// The first stored part.
    int64_t P1() const { return _p1; }
    /// The second stored part.
    int64_t P2() const { return _p2; }
    /// The third stored part.
    bool Side() const { return _side; }

    /// The protected sum.
    SDouble operator+(SDouble other) const { return SDouble(Value() + other.Value()); }
    /// The protected difference.
    SDouble operator-(SDouble other) const { return SDouble(Value() - other.Value()); }

private:
    int64_t _p1 = 0;
    int64_t _p2 = 0;
    bool _side = false;
};

} // namespace Vesk::DataStructures::Protected
