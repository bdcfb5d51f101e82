/*
 * Holds a product identifier as optional text that is trimmed on each read, not when stored, and
 * loads it from a nested JSON object.
 */
#include "purchasing/iap/ProductID.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/text/AsciiText.h"

namespace Vesk::Purchasing
{

const ProductID ProductID::UNDEFINED = ProductID(std::string("Undefined"));

std::string ProductID::ID() const { return _ID ? std::string(Engine::TrimAsciiWhiteSpace(*_ID)) : std::string(); }

bool ProductID::Read(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                     ProductID& out)
{
    // Stays false when the callback does not run or finds no readable "_ID".
    bool read = false;
    context.ReadObject(fields, key, [&](const Engine::Json& productID) {
        std::string id;
        if (context.Read(productID, "_ID", id))
        {
            out = ProductID(std::move(id));
            read = true;
        }
    });
    return read;
}

} // namespace Vesk::Purchasing
