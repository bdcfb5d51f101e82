#pragma once

#include <memory>

#include "utils/random/IRandom.h"

namespace Vesk::Utils::WordGenerating::Detail
{

/// The given source, else the one over the engine's global generator, which the word generator draws from
/// wherever no source is given.
const std::shared_ptr<Helpers::Random::IRandom>&
SourceOrEngine(const std::shared_ptr<Helpers::Random::IRandom>& random);

} // namespace Vesk::Utils::WordGenerating::Detail
