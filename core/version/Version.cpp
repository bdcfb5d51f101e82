/*
 * Implements the four-part version value: its text, numeric codes, order, equality, hash and saved
 * JSON. Both GetString forms end in one loop that pads each part through DigitCount and
 * AppendPart, and the comparisons that take no category run the category overload with Build.
 * GetCode and FromCode use different place values, so a bundle code is not valid input for
 * FromCode. The readers collect all parts before building the result, so a failed read does not
 * hand over a half-filled version.
 */
#include "core/version/Version.h"

#include <algorithm>
#include <array>

#include "platform/diagnostics/Exceptions.h"
#include "platform/json/JsonFields.h"
#include "platform/text/IntegerMath.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

namespace Vesk::Core::Versions
{

namespace
{

// Indexed by the sum of two digit counts, each clamped to 0..3, so the highest index needed is 6.
constexpr std::array<int64_t, 7> POWERS_OF_TEN = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000};

int32_t Sign(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The digit count for part `index`: its character of `zeros` minus '0', or 0 past the text's end.
int32_t DigitCount(std::string_view zeros, std::size_t index)
{
    if (zeros.size() <= index)
        return 0;
    // A character that is no digit gives a count outside 0..9, which AppendPart treats as no
    // padding.
    return static_cast<int32_t>(zeros[index]) - static_cast<int32_t>('0');
}

void AppendPart(std::string& text, int32_t value, int32_t digitCount)
{
    // Zeros are only added and digits are not cut: with count 3, 5 becomes "005", 45 becomes "045"
    // and 12345 stays as it is.
    switch (digitCount)
    {
    case 2:
        if (value < 10)
            text += '0';
        break;
    case 3:
        if (value < 10)
            text += "00";
        else if (value < 100)
            text += '0';
        break;
    case 4:
        if (value < 10)
            text += "000";
        else if (value < 100)
            text += "00";
        else if (value < 1000)
            text += '0';
        break;
    default:
        break;
    }
    text += Engine::ToInvariantString(value);
}

} // namespace

// The constexpr constructor makes this constant-initialized, so static objects in other files can
// read it during their own start-up.
const Version Version::ZERO_VERSION{};

Version::Version(const IVersion& other)
    : m_Major(other.Major()), m_Minor(other.Minor()), m_Patch(other.Patch()), m_Build(other.Build())
{
}

std::string Version::GetString(int32_t depth, std::string_view prefix, std::string_view zeros) const
{
    std::string text;
    text.reserve(20);
    text += prefix;
    const std::array<int32_t, 4> parts = {m_Major, m_Minor, m_Patch, m_Build};
    // The clamp keeps the loop inside the four parts; a depth of 0 or less leaves just the prefix.
    const int32_t written = std::clamp(depth, 0, 4);
    for (int32_t index = 0; index < written; ++index)
    {
        if (index > 0)
            text += '.';
        AppendPart(text, parts[static_cast<std::size_t>(index)], DigitCount(zeros, static_cast<std::size_t>(index)));
    }
    return text;
}

std::string Version::GetString(const VersionFormat& format) const
{
    return GetString(format.Depth(), format.Prefix(), format.LeadingZeros());
}

int32_t Version::GetCode(int32_t patchDigits, int32_t minorDigits) const
{
    // Clamping both counts bounds their sum to 6, the last entry of POWERS_OF_TEN.
    const auto patchPlaces = static_cast<std::size_t>(std::clamp(patchDigits, 0, 3));
    const auto minorPlaces = static_cast<std::size_t>(std::clamp(minorDigits, 0, 3));
    // In 64 bits no term can overflow (|part| < 2^31, factor <= 10^6); the sum is checked on narrowing.
    const int64_t code = static_cast<int64_t>(m_Major) * POWERS_OF_TEN[patchPlaces + minorPlaces] +
                         static_cast<int64_t>(m_Minor) * POWERS_OF_TEN[patchPlaces] + static_cast<int64_t>(m_Patch);
    // 2147.483.647 packs to exactly INT32_MAX, so one more in Patch already throws.
    if (code < INT32_MIN || code > INT32_MAX)
        throw Engine::OverflowException("The bundle code " + Engine::ToInvariantString(code) + " of version " +
                                        GetString(3, {}, {}) + " does not fit in a 32-bit integer.");
    return static_cast<int32_t>(code);
}

int32_t Version::GetCode(const BundleCodeFormat& bundleFormat) const
{
    return GetCode(bundleFormat.PatchDigits(), bundleFormat.MinorDigits());
}

Version Version::FromCode(int64_t code)
{
    // 10'020'030'004 splits into 1, then 20'030'004 / 10^7 = 2, then 30'004 / 10^4 = 3, then 4.
    // Even the largest 64-bit code has a Major quotient below 2^31, so the casts lose nothing.
    return Version(static_cast<int32_t>(code / MAJOR_MULT), static_cast<int32_t>((code % MAJOR_MULT) / MINOR_MULT),
                   static_cast<int32_t>((code % MINOR_MULT) / PATCH_MULT), static_cast<int32_t>(code % PATCH_MULT));
}

Version Version::FromBaseString(std::string_view text)
{
    std::array<int32_t, 4> parts = {0, 0, 0, 0};
    std::size_t pieceStart = 0;
    // Stops after the fourth part, so later text is not even parsed. A trailing dot leaves an
    // empty last piece, which still goes to ParseInt and fails there when fewer than four parts
    // were read.
    for (std::size_t index = 0; index < parts.size(); ++index)
    {
        const std::size_t dot = text.find('.', pieceStart);
        parts[index] =
            Engine::ParseInt(text.substr(pieceStart, dot == std::string_view::npos ? text.npos : dot - pieceStart));
        if (dot == std::string_view::npos)
            break;
        pieceStart = dot + 1;
    }
    return Version(parts[0], parts[1], parts[2], parts[3]);
}

Version Version::FromBaseString(const char* text)
{
    if (text == nullptr)
        throw Engine::NullReferenceException();
    return FromBaseString(std::string_view(text));
}

// With no leading-zeros text each digit count is 0, so no part is padded.
std::string Version::ToBaseString() const { return GetString(4, {}, {}); }

int32_t Version::CompareTo(const IVersion& other) const { return CompareTo(other, Category::Build); }

int32_t Version::CompareTo(const Version& other) const
{
    return CompareTo(static_cast<const IVersion&>(other), Category::Build);
}

int32_t Version::CompareTo(const IVersion& other, Category mostSpecificCategory) const
{
    // Sign compares instead of subtracting, because a difference of two 32-bit parts could
    // overflow.
    int32_t result = Sign(m_Major, other.Major());
    if (result != 0 || mostSpecificCategory == Category::Major)
        return result;
    result = Sign(m_Minor, other.Minor());
    if (result != 0 || mostSpecificCategory == Category::Minor)
        return result;
    result = Sign(m_Patch, other.Patch());
    if (result != 0 || mostSpecificCategory == Category::Patch)
        return result;
    return Sign(m_Build, other.Build());
}

bool Version::Equals(const IVersion& other) const
{
    return m_Major == other.Major() && m_Minor == other.Minor() && m_Patch == other.Patch() && m_Build == other.Build();
}

bool Version::Equals(const Engine::Any& other) const
{
    // A Version held by value is tried first; otherwise the held object is cast, which also
    // matches other IVersion types such as GameVersion. A failed cast gives null and so false.
    if (const Version* value = other.Peek<Version>())
        return Equals(*value);
    if (const auto* version = dynamic_cast<const IVersion*>(other.GetObject().get()))
        return Equals(*version);
    return false;
}

int32_t Version::GetHashCode() const
{
    int32_t hash = m_Major;
    // WrappingMul avoids signed overflow, which is undefined in C++. For 1.2 this step gives 397 ^
    // 2 = 399.
    hash = Engine::WrappingMul(hash, 397) ^ m_Minor;
    hash = Engine::WrappingMul(hash, 397) ^ m_Patch;
    hash = Engine::WrappingMul(hash, 397) ^ m_Build;
    return hash;
}

Engine::Json Version::ToJson() const
{
    return Engine::Json{{"_Major", m_Major}, {"_Minor", m_Minor}, {"_Patch", m_Patch}, {"_Build", m_Build}};
}

bool Version::TryFromJson(const Engine::Json& json, Version& out, std::string& error)
{
    // Reset before any read, so each failing path leaves the zero version.
    out = Version();
    int32_t major = 0;
    int32_t minor = 0;
    int32_t patch = 0;
    int32_t build = 0;
    // The || chain stops at the first bad field, so `error` describes that one.
    if (!Engine::ReadOptionalField(json, "_Major", major, 0, error) ||
        !Engine::ReadOptionalField(json, "_Minor", minor, 0, error) ||
        !Engine::ReadOptionalField(json, "_Patch", patch, 0, error) ||
        !Engine::ReadOptionalField(json, "_Build", build, 0, error))
        return false;
    out = Version(major, minor, patch, build);
    return true;
}

void to_json(Engine::Json& json, const Version& value) { json = value.ToJson(); }

void from_json(const Engine::Json& json, Version& value)
{
    if (!json.is_object())
        throw Engine::JsonException(std::string("Version expects a JSON object, but found ") + json.type_name() + ".");
    // Read into a local, so `value` keeps its old parts when an exception is thrown.
    Version read;
    std::string error;
    if (!Version::TryFromJson(json, read, error))
        throw Engine::JsonException("Version: " + error);
    value = read;
}

} // namespace Vesk::Core::Versions
