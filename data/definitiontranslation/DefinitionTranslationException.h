#pragma once

#include <string>
#include <utility>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Saving::DefinitionTranslation
{

/// A saved ID that a translator set to fail could not be translated (empty, or naming no definition).
class DefinitionTranslationException : public Engine::Exception
{
public:
    /// An exception with the message.
    explicit DefinitionTranslationException(std::string message) : Engine::Exception(std::move(message)) {}
    const char* KindName() const override { return "DefinitionTranslationException"; }
};

} // namespace Vesk::Saving::DefinitionTranslation
