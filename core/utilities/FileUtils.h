#pragma once

#include <cstdint>
#include <string>

namespace Vesk::Core::Utils
{

/// File-size texts.
class FileUtils
{
public:
    /// A byte count as a short text of a number and a binary unit: "1000 B", "1.5 KB", "1.43 MB", "-2 KB".
    static std::string GetReadableBytesSize(int64_t i);
};

} // namespace Vesk::Core::Utils
