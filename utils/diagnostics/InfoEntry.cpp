/*
 * Builds report entries and reads their values. Both Create overloads end in a stored getter, so
 * Value has a single path, and it turns whatever the getter throws into error text so that one bad
 * fact cannot stop a report.
 */
#include "utils/diagnostics/InfoEntry.h"

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Debugging::Diagnostics::SystemInformationService
{

InfoEntry::InfoEntry(std::string title, std::function<InfoValue()> getter, bool isPrivate)
    : _title(std::move(title)), _isPrivate(isPrivate), _valueGetter(std::move(getter))
{
}

InfoEntry InfoEntry::Create(std::string title, InfoValue value, bool isPrivate)
{
    return InfoEntry(std::move(title), [value = std::move(value)] { return value; }, isPrivate);
}

InfoEntry InfoEntry::Create(std::string title, std::function<InfoValue()> getter, bool isPrivate)
{
    return InfoEntry(std::move(title), std::move(getter), isPrivate);
}

InfoValue InfoEntry::Value() const
{
    try
    {
        // An empty getter is thrown inside the try, so it too comes back as error text.
        if (!_valueGetter)
            throw Engine::NullReferenceException();
        return _valueGetter();
    }
    catch (const std::exception& exception)
    {
        return "Error (" + Engine::ExceptionKindName(exception) + ")";
    }
    catch (...)
    {
        return "Error (Exception)";
    }
}

} // namespace Vesk::Debugging::Diagnostics::SystemInformationService
