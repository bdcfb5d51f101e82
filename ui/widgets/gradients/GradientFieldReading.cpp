/*
 * Reads a colour object into a working copy and hands it to the caller only when the object was
 * read and no channel was out of range.
 */
#include "ui/widgets/gradients/GradientFieldReading.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::CustomUI::GradientFieldReading
{

bool ReadColor32(Engine::AssetLoadContext& context, const Engine::Json& fields, std::string_view key,
                 Engine::Color32& out)
{
    Engine::Color32 color = out;
    bool inRange = true;
    const bool read = context.ReadObject(fields, key, [&](const Engine::Json& value) {
        auto channel = [&](std::string_view name, uint8_t& target) {
            // Read as a 32-bit number so that 300 can be recognised; cast straight to a byte it
            // would become 44.
            int32_t number = target;
            if (!context.Read(value, name, number))
                return;
            if (number < 0 || number > 255)
            {
                context.Error(name, "is out of range (0 to 255)");
                // Only this channel stops here; the remaining ones are still read, so one pass
                // reports each channel that is out of range.
                inRange = false;
                return;
            }
            target = static_cast<uint8_t>(number);
        };
        channel("r", color.r);
        channel("g", color.g);
        channel("b", color.b);
        channel("a", color.a);
    });
    if (!read || !inRange)
        return false;
    out = color;
    return true;
}

} // namespace Vesk::CustomUI::GradientFieldReading
