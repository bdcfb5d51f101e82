#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/version/BundleCodeFormat.h"
#include "core/version/IVersion.h"
#include "core/version/VersionFormat.h"
#include "platform/json/JsonFwd.h"
#include "platform/object/Any.h"

namespace Vesk::Core::Versions
{

/// A version value of four parts: major, minor, patch and build. Copied on assignment; ordered and compared for
/// equality part by part.
class Version final : public IVersion
{
public:
    /// Place value of Major in the long version code.
    static constexpr int64_t MAJOR_MULT = 10'000'000'000LL;
    /// Place value of Minor in the long version code.
    static constexpr int32_t MINOR_MULT = 10'000'000;
    /// Place value of Patch in the long version code.
    static constexpr int32_t PATCH_MULT = 10'000;
    /// The version 0.0.0.0.
    static const Version ZERO_VERSION;

    /// The parts, most significant first; the depth at which a comparison stops.
    enum class Category
    {
        Major = 0,
        Minor = 1,
        Patch = 2,
        Build = 3,
    };

    /// A version of the given parts.
    constexpr explicit Version(int32_t major = 0, int32_t minor = 0, int32_t patch = 0, int32_t build = 0)
        : m_Major(major), m_Minor(minor), m_Patch(patch), m_Build(build)
    {
    }
    /// A copy of any version's four parts, read in the order Major, Minor, Patch, Build.
    explicit Version(const IVersion& other);
    /// Copies a version value.
    Version(const Version& other) = default;
    /// Assigns a version value.
    Version& operator=(const Version& other) = default;

    /// The first part.
    int32_t Major() const override { return m_Major; }
    /// Sets the first part.
    void SetMajor(int32_t value) override { m_Major = value; }
    /// The second part.
    int32_t Minor() const override { return m_Minor; }
    /// Sets the second part.
    void SetMinor(int32_t value) override { m_Minor = value; }
    /// The third part.
    int32_t Patch() const override { return m_Patch; }
    /// Sets the third part.
    void SetPatch(int32_t value) override { m_Patch = value; }
    /// The fourth part.
    int32_t Build() const override { return m_Build; }
    /// Sets the fourth part.
    void SetBuild(int32_t value) override { m_Build = value; }

    /// A copy with Major replaced.
    Version WithMajor(int32_t value) const { return Version(value, m_Minor, m_Patch, m_Build); }
    /// A copy with Minor replaced.
    Version WithMinor(int32_t value) const { return Version(m_Major, value, m_Patch, m_Build); }
    /// A copy with Patch replaced.
    Version WithPatch(int32_t value) const { return Version(m_Major, m_Minor, value, m_Build); }
    /// A copy with Build replaced.
    Version WithBuild(int32_t value) const { return Version(m_Major, m_Minor, m_Patch, value); }
    /// A copy equal to this value.
    Version GetCopy() const { return *this; }

    /// The version text: prefix, then up to four parts joined by ".", each padded to the digit count that the
    /// matching character of `zeros` gives (2 to 4; other counts write the part as it is).
    std::string GetString(int32_t depth = 3, std::string_view prefix = {},
                          std::string_view zeros = "003") const override;
    /// The version text in the format's depth, prefix and leading zeros.
    std::string GetString(const VersionFormat& format) const override;
    /// Major × 10^(p+m) + Minor × 10^p + Patch with p and m the digit counts clamped to 0..3; build takes no
    /// part. OverflowException when the code leaves the 32-bit range.
    int32_t GetCode(int32_t patchDigits = 3, int32_t minorDigits = 3) const override;
    /// The bundle code in the format's digit counts.
    int32_t GetCode(const BundleCodeFormat& bundleFormat) const override;

    /// A version from a long version code: Major × MAJOR_MULT + Minor × MINOR_MULT + Patch × PATCH_MULT + Build.
    static Version FromCode(int64_t code);
    /// Reads the dotted form: up to four signed decimal parts (missing ones 0, further ones ignored).
    /// FormatException for an empty or non-numeric part, OverflowException for one beyond 32 bits.
    static Version FromBaseString(std::string_view text);
    /// FromBaseString of a C text; null fails with a null-reference error.
    static Version FromBaseString(const char* text);
    /// The four parts in plain decimal joined by ".".
    std::string ToBaseString() const;

    using IVersion::CompareTo;
    using IVersion::Equals;
    /// -1, 0 or 1 comparing Major, then Minor, Patch and Build.
    int32_t CompareTo(const IVersion& other) const override;
    /// -1, 0 or 1 comparing Major, then Minor, Patch and Build.
    int32_t CompareTo(const Version& other) const;
    /// Compares the parts down to and including mostSpecificCategory only.
    int32_t CompareTo(const IVersion& other, Category mostSpecificCategory) const;
    /// True when all four parts are equal.
    bool Equals(const IVersion& other) const override;
    /// True for a held Version or an object that is an IVersion with the same four parts; false otherwise.
    bool Equals(const Engine::Any& other) const;
    /// h = Major, then h = (h × 397) XOR part for Minor, Patch and Build, wrapping in 32 bits.
    int32_t GetHashCode() const;

    /// The saved form: {"_Major", "_Minor", "_Patch", "_Build"}.
    Engine::Json ToJson() const;
    /// Reads the saved form; missing parts are 0. False with `error` set (and `out` zero) when a part is not a
    /// 32-bit integer.
    static bool TryFromJson(const Engine::Json& json, Version& out, std::string& error);

    /// Equals: the same four parts, so a == b exactly when neither is below the other.
    friend bool operator==(const Version& a, const Version& b) { return a.Equals(b); }
    /// The order of CompareTo (a < b when CompareTo is below 0, and so on).
    friend std::strong_ordering operator<=>(const Version& a, const Version& b) { return a.CompareTo(b) <=> 0; }

private:
    int32_t m_Major;
    int32_t m_Minor;
    int32_t m_Patch;
    int32_t m_Build;
};

/// The saved form, for JSON conversions (saved lists of versions): ToJson.
void to_json(Engine::Json& json, const Version& value);
/// Reads the saved form as TryFromJson does; Engine::JsonException naming the problem for a value that is no object
/// or a part that is no 32-bit integer (`value` unchanged).
void from_json(const Engine::Json& json, Version& value);

} // namespace Vesk::Core::Versions
