/*
 * Enters the resolver interface and three implementations of it into the given type registry under
 * string names; the implementations also get a factory and are tied to the interface, while the
 * interface itself gets no factory.
 */
#include "gameplay/targeting/TargetingTypes.h"

#include "gameplay/targeting/ITargetResolver.h"
#include "gameplay/targeting/TargetResolvers.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterTargetingTypes(Engine::TypeRegistry& types)
{
    types.Register<ITargetResolver>("Cogfront.ITargetResolver").AsInterface();
    types.Register<LeftmostEnemyResolver>("Cogfront.LeftmostEnemyResolver").Interface<ITargetResolver>().Factory();
    types.Register<RightmostEnemyResolver>("Cogfront.RightmostEnemyResolver").Interface<ITargetResolver>().Factory();
    types.Register<RandomEnemyResolver>("Cogfront.RandomEnemyResolver").Interface<ITargetResolver>().Factory();
}

} // namespace Cogfront
