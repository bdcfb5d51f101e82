#pragma once

#include <string>
#include <string_view>

#include "data/variables/persistent/APersistentStructVariable.h"
#include "platform/time/DateTime.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A stored date-time; its text is the invariant general form "MM/dd/yyyy HH:mm:ss" (03/05/2024 14:07:09), not a
/// JSON string, so fractions of a second and the kind are not kept. Without an item it holds its authored default
/// (the Unix epoch unless authored); a text that does not parse gives the minimum date-time.
class PersistentDateTimeVariable final : public APersistentStructVariable<Engine::DateTime>
{
public:
    PersistentDateTimeVariable();

protected:
    bool TryParseData(std::string_view text, Engine::DateTime& value) override;
    bool SerializeValue(std::string& text) override;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
