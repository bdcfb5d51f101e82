#pragma once

// Stored bytes as text: the encoding a byte-order mark names, else UTF-8.

#include <string>

namespace Engine
{

/// The UTF-8 text of stored bytes. A byte-order mark at the start decides the encoding (UTF-8, UTF-16 or
/// UTF-32, either byte order) and is dropped; without one the bytes are UTF-8. Ill-formed parts become U+FFFD.
std::string DecodeText(std::string bytes);

} // namespace Engine
