#pragma once

#include <exception>

#include "platform/sequence/Seq.h"

namespace Vesk::Core::ExtensionMethods::ExceptionExtensions
{

/// The inner error of ex (the one nested into it by std::throw_with_nested), or null when it has none.
std::exception_ptr InnerException(const std::exception_ptr& ex);

/// Lazily: ex, its inner error, that one's inner error, ... until there is none; empty for a null ex.
/// Every walk starts again at ex.
Engine::Seq<std::exception_ptr> InnerExceptionsAndSelf(std::exception_ptr ex);

} // namespace Vesk::Core::ExtensionMethods::ExceptionExtensions
