#pragma once

// How `ReadAssetValue` reads a value type that a module above the utilities defines or reads (a colour, a range).

namespace Vesk::Utils
{

/// Specialised beside such a type's own asset reader, with
/// `static bool Read(const Engine::Json& fields, std::string_view key, T& out, Engine::AssetLoadContext& context)`:
/// false (out unchanged) when the key is absent or the value is bad. The specialisation must be seen wherever the
/// type is read, so it sits in the type's header or in the header of the reader it forwards to.
template <class T> struct AssetValueReading;

} // namespace Vesk::Utils
