#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vesk::Core::Versions
{

class VersionFormat;
class BundleCodeFormat;

/// A four-part version (major, minor, patch, build), implemented by the `Version` value and the `GameVersion`
/// asset. A missing (null) prefix or leading-zeros text is the empty view.
class IVersion
{
public:
    virtual ~IVersion() = default;

    /// The first part.
    virtual int32_t Major() const = 0;
    /// Sets the first part.
    virtual void SetMajor(int32_t value) = 0;
    /// The second part.
    virtual int32_t Minor() const = 0;
    /// Sets the second part.
    virtual void SetMinor(int32_t value) = 0;
    /// The third part.
    virtual int32_t Patch() const = 0;
    /// Sets the third part.
    virtual void SetPatch(int32_t value) = 0;
    /// The fourth part.
    virtual int32_t Build() const = 0;
    /// Sets the fourth part.
    virtual void SetBuild(int32_t value) = 0;

    /// The version text: prefix, then `depth` parts joined by "." with the digit counts of `zeros`.
    virtual std::string GetString(int32_t depth = 3, std::string_view prefix = {},
                                  std::string_view zeros = "003") const = 0;
    /// The version text in the format's depth, prefix and leading zeros.
    virtual std::string GetString(const VersionFormat& format) const = 0;
    /// The 32-bit bundle code Major, Minor and Patch packed with the given digit counts; OverflowException when
    /// it does not fit.
    virtual int32_t GetCode(int32_t patchDigits = 3, int32_t minorDigits = 3) const = 0;
    /// The bundle code in the format's digit counts.
    virtual int32_t GetCode(const BundleCodeFormat& bundleFormat) const = 0;

    /// -1, 0 or 1 as this version is below, equal to or above `other`, part by part.
    virtual int32_t CompareTo(const IVersion& other) const = 0;
    /// True when all four parts are equal.
    virtual bool Equals(const IVersion& other) const = 0;

    /// CompareTo through a pointer; null fails with a null-reference error.
    int32_t CompareTo(const IVersion* other) const;
    /// Equals through a pointer; null answers false.
    bool Equals(const IVersion* other) const { return other != nullptr && Equals(*other); }
};

} // namespace Vesk::Core::Versions
