/*
 * Renders a captured argument as text, choosing by its kind and, for integers, by the width they
 * had when captured. ToString and Format share one path and part only on null: "Null" for a
 * standalone message, nothing inside a composite format. Texts come back unchanged whatever the
 * specifier.
 */
#include "core/logging/LogArgument.h"

#include "platform/text/NumberFormat.h"

namespace Vesk::Core
{

namespace
{
// The integer at its own width, so that "X" of a negative number shows that many bytes.
template <class Narrow> std::string FormatAs(uint64_t bits, std::string_view specifier)
{
    // An int8_t of -1 is stored widened to 64 one-bits; the cast brings it back to one byte, so
    // "X" gives FF instead of sixteen Fs.
    return Engine::FormatInvariant(static_cast<Narrow>(bits), specifier);
}
} // namespace

std::string LogArgument::ToString() const
{
    if (_kind == Kind::Null)
        return "Null";
    return Format({});
}

std::string LogArgument::Format(std::string_view formatSpecifier) const
{
    switch (_kind)
    {
    case Kind::Null:
        return std::string();
    case Kind::Text:
        return _text;
    case Kind::Signed:
    {
        const auto bits = static_cast<uint64_t>(_signed);
        switch (_byteWidth)
        {
        case 1:
            return FormatAs<int8_t>(bits, formatSpecifier);
        case 2:
            return FormatAs<int16_t>(bits, formatSpecifier);
        case 4:
            return FormatAs<int32_t>(bits, formatSpecifier);
        default:
            return FormatAs<int64_t>(bits, formatSpecifier);
        }
    }
    case Kind::Unsigned:
        switch (_byteWidth)
        {
        case 1:
            return FormatAs<uint8_t>(_unsigned, formatSpecifier);
        case 2:
            return FormatAs<uint16_t>(_unsigned, formatSpecifier);
        case 4:
            return FormatAs<uint32_t>(_unsigned, formatSpecifier);
        default:
            return FormatAs<uint64_t>(_unsigned, formatSpecifier);
        }
    case Kind::Single:
        // Casting back to float restores the exact value captured; as a double, 0.1f would read
        // 0.10000000149011612.
        return Engine::FormatInvariant(static_cast<float>(_double), formatSpecifier);
    case Kind::Double:
        return Engine::FormatInvariant(_double, formatSpecifier);
    }
    return std::string();
}

} // namespace Vesk::Core
