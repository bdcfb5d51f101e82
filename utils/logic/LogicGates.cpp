/*
 * Builds the error for a gate value outside the enumeration, carrying its number.
 */
#include "utils/logic/LogicGates.h"

#include "utils/math/OutOfRange.h"

namespace Vesk::Utils::Logic::LogicGates::Detail
{

void ThrowUnknownGate(LogicGate gate) { throw Helpers::OutOfRangeError("gate", static_cast<int64_t>(gate)); }

} // namespace Vesk::Utils::Logic::LogicGates::Detail
