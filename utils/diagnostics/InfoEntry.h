#pragma once

#include "utils/diagnostics/InfoValue.h"

#include <functional>
#include <string>

namespace Vesk::Debugging::Diagnostics::SystemInformationService
{

/// One titled fact of the system report, fixed when made or read anew each time.
class InfoEntry
{
public:
    /// An entry that always answers `value`.
    static InfoEntry Create(std::string title, InfoValue value, bool isPrivate = false);
    /// An entry whose value `getter` computes each time it is read.
    static InfoEntry Create(std::string title, std::function<InfoValue()> getter, bool isPrivate = false);

    /// The entry's label within its section.
    const std::string& Title() const { return _title; }
    /// True when the fact identifies the user or device: left out of reports unless asked for.
    bool IsPrivate() const { return _isPrivate; }
    /// The value; "Error (" + the exception's kind + ")" when the getter fails.
    InfoValue Value() const;

private:
    InfoEntry(std::string title, std::function<InfoValue()> getter, bool isPrivate);

    std::string _title;
    bool _isPrivate = false;
    std::function<InfoValue()> _valueGetter;
};

} // namespace Vesk::Debugging::Diagnostics::SystemInformationService
