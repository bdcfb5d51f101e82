/*
 * Walks a chain of nested exceptions from the outermost inwards, rethrowing and catching each one
 * to read what it carries; a null pointer ends the walk.
 */
#include "core/extensions/ExceptionExtensions.h"

#include <memory>

namespace Vesk::Core::ExtensionMethods::ExceptionExtensions
{

std::exception_ptr InnerException(const std::exception_ptr& ex)
{
    if (!ex)
        return nullptr;
    try
    {
        std::rethrow_exception(ex);
    }
    catch (const std::nested_exception& nested)
    {
        return nested.nested_ptr();
    }
    catch (...)
    {
        return nullptr;
    }
}

Engine::Seq<std::exception_ptr> InnerExceptionsAndSelf(std::exception_ptr ex)
{
    using Seq = Engine::Seq<std::exception_ptr>;
    // The position is created inside this lambda, so each new cursor starts again at ex.
    return Seq([ex]() -> Seq::Cursor {
        auto next = std::make_shared<std::exception_ptr>(ex);
        return [next]() -> std::optional<std::exception_ptr> {
            if (!*next)
                return std::nullopt;
            // The inner exception is looked up before the current one is returned.
            std::exception_ptr current = *next;
            *next = InnerException(current);
            return current;
        };
    });
}

} // namespace Vesk::Core::ExtensionMethods::ExceptionExtensions
