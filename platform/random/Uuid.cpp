#include "platform/random/Uuid.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{
namespace
{

Uuid::BytesSource& InstalledBytesSource()
{
    static Uuid::BytesSource source;
    return source;
}

void FillFromOperatingSystem(std::span<uint8_t> bytes)
{
    size_t filled = 0;
    while (filled < bytes.size())
    {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            throw InvalidOperationException(std::string("The system random source failed: ") + std::strerror(errno));
        }
        filled += static_cast<size_t>(got);
    }
}

} // namespace

std::string Uuid::NewV4()
{
    std::array<uint8_t, 16> bytes{};
    if (const BytesSource& source = InstalledBytesSource())
        source(bytes);
    else
        FillFromOperatingSystem(bytes);
    return FormatV4(bytes);
}

std::string Uuid::FormatV4(std::span<const uint8_t, 16> bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::array<uint8_t, 16> marked{};
    std::copy(bytes.begin(), bytes.end(), marked.begin());
    marked[6] = static_cast<uint8_t>((marked[6] & 0x0F) | 0x40); // version 4
    marked[8] = static_cast<uint8_t>((marked[8] & 0x3F) | 0x80); // RFC 4122 variant
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < marked.size(); ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(digits[marked[i] >> 4]);
        text.push_back(digits[marked[i] & 0x0F]);
    }
    return text;
}

void Uuid::SetBytesSource(BytesSource source) { InstalledBytesSource() = std::move(source); }

} // namespace Engine
