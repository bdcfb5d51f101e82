#pragma once

#include <string>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Saving
{

/// A cipher operation failed: data that does not decrypt (wrong password, damaged text) or a failure inside the
/// cryptography library.
class CryptographicException : public Engine::Exception
{
public:
    explicit CryptographicException(std::string message) : Engine::Exception(std::move(message)) {}
    const char* KindName() const override { return "CryptographicException"; }
};

} // namespace Vesk::Saving
