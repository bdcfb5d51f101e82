/*
 * Enters the operator bundles of int32_t, float and double in the type registry, together with the
 * interfaces they implement. The interface instantiations come first, registered as interfaces
 * without a factory. Each bundle then names the instantiation of its own number type and gets a
 * factory, so that a number type leads to a bundle that can be created.
 */
#include "utils/arithmetic/ArithmeticTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/arithmetic/DoubleOperatorBundle.h"
#include "utils/arithmetic/FloatOperatorBundle.h"
#include "utils/arithmetic/IntOperatorBundle.h"

namespace Vesk::Utils::NumericUtils
{

void RegisterArithmeticTypes(Engine::TypeRegistry& types)
{
    // Generic code finds the one bundle of its number type through these (GenericTypeUtils).
    types.Register<IOperatorBundle<int32_t>>("Vesk.Utils.NumericUtils.IOperatorBundle<Int32>").AsInterface();
    // The registered name says Single for float; these names do not follow the C++ spelling.
    types.Register<IOperatorBundle<float>>("Vesk.Utils.NumericUtils.IOperatorBundle<Single>").AsInterface();
    types.Register<IOperatorBundle<double>>("Vesk.Utils.NumericUtils.IOperatorBundle<Double>").AsInterface();
    types.Register<IntOperatorBundle>("Vesk.Utils.NumericUtils.IntOperatorBundle")
        .Interface<IOperatorBundle<int32_t>>()
        .Factory();
    types.Register<FloatOperatorBundle>("Vesk.Utils.NumericUtils.FloatOperatorBundle")
        .Interface<IOperatorBundle<float>>()
        .Factory();
    types.Register<DoubleOperatorBundle>("Vesk.Utils.NumericUtils.DoubleOperatorBundle")
        .Interface<IOperatorBundle<double>>()
        .Factory();
}

} // namespace Vesk::Utils::NumericUtils
