#include "platform/diagnostics/Exceptions.h"

#include <new>
#include <typeinfo>

namespace Engine
{

std::string ExceptionKindName(const std::exception& exception)
{
    if (auto* own = dynamic_cast<const Exception*>(&exception))
        return own->KindName();
    if (dynamic_cast<const std::bad_alloc*>(&exception))
        return "OutOfMemoryException";
    if (dynamic_cast<const std::out_of_range*>(&exception))
        return "ArgumentOutOfRangeException";
    if (dynamic_cast<const std::invalid_argument*>(&exception))
        return "ArgumentException";
    return "Exception";
}

std::string DescribeException(const std::exception& exception)
{
    return ExceptionKindName(exception) + ": " + exception.what();
}

std::string DescribeException(const std::exception_ptr& exception)
{
    if (!exception)
        return "Exception: (none)";
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& e)
    {
        return DescribeException(e);
    }
    catch (...)
    {
        return "Exception: unknown exception";
    }
}

} // namespace Engine
