#include "purchasing/iap/ProductID.h"

#include "platform/text/AsciiText.h"

namespace Vesk::Purchasing
{

const ProductID ProductID::UNDEFINED = ProductID(std::string("Undefined"));

std::string ProductID::ID() const { return _ID ? std::string(Engine::TrimAsciiWhiteSpace(*_ID)) : std::string(); }

} // namespace Vesk::Purchasing
