#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Vesk::Utils::NumberFormatting
{

/// Turns numbers into display texts; views are handed one.
class INumberFormatter
{
public:
    virtual ~INumberFormatter() = default;
    /// The text of an int.
    virtual std::string FormatValue(int32_t value) const = 0;
    /// The text of a float.
    virtual std::string FormatValue(float value) const = 0;
    /// The text of a double.
    virtual std::string FormatValue(double value) const = 0;
};

/// Something that shows numbers through a formatter.
class IHasNumberFormatter
{
public:
    virtual ~IHasNumberFormatter() = default;
    /// The formatter it uses.
    virtual std::shared_ptr<INumberFormatter> NumberFormatter() const = 0;
};

/// An IHasNumberFormatter that formats values of one type (C++ cannot give it the non-generic base's name).
template <class TValue> class IHasNumberFormatterOf : public IHasNumberFormatter
{
public:
    /// The formatted text of the value.
    virtual std::string GetFormattedValue(TValue value) const = 0;
};

/// Marker of the formatters' users that format floats.
class IHasFloatNumberFormatter : public IHasNumberFormatterOf<float>
{
};

} // namespace Vesk::Utils::NumberFormatting
