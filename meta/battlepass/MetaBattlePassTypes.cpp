/*
 * Enters the two window classes in the type registry under their full names, each with a factory
 * and the shared BaseWindowController as base instead of its own WindowController template.
 */
#include "meta/battlepass/MetaBattlePassTypes.h"

#include "meta/battlepass/BattlePassUnlockWindowController.h"
#include "meta/battlepass/BattlePassWindow.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaBattlePassTypes(Engine::TypeRegistry& types)
{
    types.Register<BattlePassUnlockWindowController>("Cogfront.BattlePassUnlockWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
    types.Register<BattlePassWindow>("Cogfront.BattlePassWindow").Base<Vesk::View::BaseWindowController>().Factory();
}

} // namespace Cogfront
