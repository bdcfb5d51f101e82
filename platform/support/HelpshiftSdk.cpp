#include "platform/support/HelpshiftSdk.h"

#include <utility>

namespace Engine
{
namespace
{

std::shared_ptr<IHelpshiftSdk>& HelpshiftSlot()
{
    static std::shared_ptr<IHelpshiftSdk> current;
    return current;
}

} // namespace

std::shared_ptr<IHelpshiftSdk> HelpshiftSdk::Instance() { return HelpshiftSlot(); }

void HelpshiftSdk::SetInstance(std::shared_ptr<IHelpshiftSdk> sdk) { HelpshiftSlot() = std::move(sdk); }

} // namespace Engine
