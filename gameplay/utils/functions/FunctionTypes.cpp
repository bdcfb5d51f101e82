/*
 * Enters the curves, the range-list elements and the growth function in the type registry. The
 * names given here are the ones authored data puts in "$type", so changing one breaks the assets
 * that use it. Abstract bases get no factory, while the concrete types name their base or
 * interface and can be made by name.
 */
#include "gameplay/utils/functions/FunctionTypes.h"

#include "gameplay/utils/functions/AFunction.h"
#include "gameplay/utils/functions/ARangeListElement.h"
#include "gameplay/utils/functions/LinearFunction.h"
#include "gameplay/utils/functions/MultiValueGrowthFunction.h"
#include "gameplay/utils/functions/PiecewiseContinuousLinearFunction.h"
#include "gameplay/utils/functions/PiecewiseFunction.h"
#include "gameplay/utils/functions/PowerFunction.h"
#include "gameplay/utils/functions/RangeListLabelsAttribute.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterFunctionTypes(Engine::TypeRegistry& types)
{
    types.Register<AFunction>("Cogfront.AFunction").Interface<Engine::IAssetFieldReader>().Abstract();
    types.Register<LinearFunction>("Cogfront.LinearFunction").Base<AFunction>().Factory();
    types.Register<PowerFunction>("Cogfront.PowerFunction").Base<AFunction>().Factory();
    types.Register<PiecewiseFunction>("Cogfront.PiecewiseFunction").Base<AFunction>().Factory();
    types.Register<PiecewiseContinuousLinearFunction>("Cogfront.PiecewiseContinuousLinearFunction")
        .Base<AFunction>()
        .Factory();
    types.Register<ARangeListElement>("Cogfront.ARangeListElement").Interface<Engine::IAssetFieldReader>().Abstract();
    // The name of a nested type joins the outer and the inner name with "+".
    types.Register<PiecewiseFunction::FunctionEntry>("Cogfront.PiecewiseFunction+FunctionEntry")
        .Base<ARangeListElement>()
        .Factory();
    types
        .Register<PiecewiseContinuousLinearFunction::SegmentEntry>(
            "Cogfront.PiecewiseContinuousLinearFunction+SegmentEntry")
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<MultiValueGrowthFunctionEntry>("Cogfront.MultiValueGrowthFunctionEntry")
        .Base<ARangeListElement>()
        .Factory();
    // Registered without AFunction as its base, which matches the class: a field that holds an
    // AFunction, such as "_Function", cannot hold a growth function.
    types.Register<MultiValueGrowthFunction>("Cogfront.MultiValueGrowthFunction")
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
