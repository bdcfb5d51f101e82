/*
 * Tells the type registry how the number formatters relate: an interface, an asset base that
 * implements it, and two concrete assets that derive from that base.
 */
#include "utils/formatting/FormattingTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/formatting/LargeNumberFormatterDefinition.h"
#include "utils/formatting/NumberFormatterDefinition.h"

namespace Vesk::Utils::NumberFormatting
{

void RegisterFormattingTypes(Engine::TypeRegistry& types)
{
    types.Register<INumberFormatter>("Vesk.Utils.NumberFormatting.INumberFormatter").AsInterface();
    types.Register<ABaseNumberFormatterDefinition>("Vesk.Utils.NumberFormatting.ABaseNumberFormatterDefinition")
        .Base<Engine::ScriptableObject>()
        .Interface<INumberFormatter>();
    // Only the two concrete definitions get a factory; the interface and the shared base are
    // registered without one.
    types.Register<NumberFormatterDefinition>("Vesk.Utils.NumberFormatting.NumberFormatterDefinition")
        .Base<ABaseNumberFormatterDefinition>()
        .Factory();
    types.Register<LargeNumberFormatterDefinition>("Vesk.Utils.NumberFormatting.LargeNumberFormatterDefinition")
        .Base<ABaseNumberFormatterDefinition>()
        .Factory();
}

} // namespace Vesk::Utils::NumberFormatting
