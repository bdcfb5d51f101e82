/*
 * Turns the value types that variables hold into display text, handing numbers to the invariant
 * formatter and vectors and date-times to their own text.
 */
#include "data/variables/VariableText.h"

#include "platform/text/NumberFormat.h"
#include "platform/time/DateTimeText.h"

namespace Vesk::DataStructures::Variables::VariableText
{

std::string ToText(bool value) { return value ? "True" : "False"; }

std::string ToText(int32_t value) { return Engine::ToInvariantString(value); }

std::string ToText(int64_t value) { return Engine::ToInvariantString(value); }

// Kept apart from the double overload: widened to double, 0.1f would read "0.10000000149011612"
// instead of "0.1".
std::string ToText(float value) { return Engine::ToInvariantString(value); }

std::string ToText(double value) { return Engine::ToInvariantString(value); }

std::string ToText(const std::string& value) { return value; }

std::string ToText(const Engine::Vector2& value) { return value.ToString(); }

std::string ToText(const Engine::Vector3& value) { return value.ToString(); }

std::string ToText(const Engine::DateTime& value) { return Engine::DateTimeText::ToGeneralString(value); }

} // namespace Vesk::DataStructures::Variables::VariableText
