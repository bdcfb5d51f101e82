#pragma once

#include <typeindex>

#include "platform/json/JsonFwd.h"

namespace Vesk::Utils
{

/// Writes doubles to JSON as integers when they are whole (3.0 -> 3) and as floating-point numbers otherwise
/// (2.5 -> 2.5). Write-only. A saved member names it as its converter
/// (`json.Member("Value", &T::m_Value).Converter<DoubleFormatConverter>()`); reading such a member is left to the
/// serializer.
class DoubleFormatConverter
{
public:
    /// True for the double type only.
    bool CanConvert(std::type_index objectType) const;
    /// False: the converter does not read.
    bool CanRead() const { return false; }
    /// True: the converter writes.
    bool CanWrite() const { return true; }
    /// The JSON number of the value: an integer for a whole value that a 64-bit integer holds exactly, else a
    /// floating-point number (so no value is changed on the way).
    Engine::Json WriteJson(double value) const;
    /// Throws NotImplementedException: the converter does not read.
    double ReadJson(const Engine::Json& json) const;
};

} // namespace Vesk::Utils
