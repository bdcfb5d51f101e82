#pragma once

// Facts about the device, the operating system, the engine, the screen, the running game and the graphics
// hardware, gathered into named sections for diagnostics screens and support reports. Main thread only.

#include "utils/diagnostics/InfoEntry.h"
#include "utils/diagnostics/InfoValue.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vesk::Debugging::Diagnostics::SystemInformationService
{

/// The entries of one section, in order.
using InfoSection = std::vector<InfoEntry>;
/// Sections by name, in order.
using InfoSet = std::vector<std::pair<std::string, InfoSection>>;
/// The values of one section by title, in order.
using SectionReport = std::vector<std::pair<std::string, InfoValue>>;
/// The report: each section's values by name, in order.
using Report = std::vector<std::pair<std::string, SectionReport>>;

/// The default set, built now: fixed facts are read here, the display and runtime facts each time they are read.
/// The battery section is there only when the battery's state is known.
InfoSet CreateDefaultSet();
/// The values of a freshly built default set; private entries only with `includePrivate` (a section whose entries
/// are all left out stays, empty). `ArgumentException` for two entries of one title in a section.
Report CreateReport(bool includePrivate = false);
/// The values of `set`, as `CreateReport` takes them.
Report CreateReport(const InfoSet& set, bool includePrivate);
/// A byte count in the largest fitting unit with at most three decimals: 1536 -> "1.5 KB", -2048 -> "-2 KB".
std::string GetBytesReadable(int64_t bytes);

} // namespace Vesk::Debugging::Diagnostics::SystemInformationService
