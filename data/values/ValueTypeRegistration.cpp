/*
 * Enters the value types, gradients and asset types into a type registry under fixed dotted names
 * that follow their C++ namespaces. The names act as stored data: UType writes the registered full
 * name into its class reference and later accepts only that name or a former one. Changing a
 * string here therefore stops existing references from resolving unless the old name is kept as a
 * former name. Every entry except the gradient interface also gets a factory.
 */
#include "data/values/ValueTypeRegistration.h"

#include "data/fixedpoint/Fixed64.h"
#include "data/gradients/ColorGradient.h"
#include "data/gradients/Gradient1DPreset.h"
#include "data/gradients/GradientMultiKey1D.h"
#include "data/gradients/IGradient1D.h"
#include "data/scriptableids/ScriptableID.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "data/spritesheets/SpriteSheetDefinition.h"
#include "data/time/UDateTime.h"
#include "data/time/UTimeSpan.h"
#include "data/time/UTimeSpanRange.h"
#include "data/values/Amount.h"
#include "data/values/AnimatorParameter.h"
#include "data/values/EventArgs.h"
#include "data/values/MinMaxPair.h"
#include "data/values/MinMaxVector2.h"
#include "data/values/Size.h"
#include "data/values/URectOffset.h"
#include "data/values/UType.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::DataStructures
{

void RegisterValueTypes(Engine::TypeRegistry& types)
{
    using Serialization::JsonTypeNameAttribute;
    // The attribute carries a short name beside the full one; UTimeSpanRange has one too, while
    // UTimeSpan has none.
    types.Register<UDateTime>("Vesk.DataStructures.UDateTime").Attribute(JsonTypeNameAttribute("UDateTime")).Factory();
    types.Register<UTimeSpan>("Vesk.DataStructures.UTimeSpan").Factory();
    types.Register<UTimeSpanRange>("Vesk.DataStructures.UTimeSpanRange")
        .Attribute(JsonTypeNameAttribute("UTimeSpanRange"))
        .Factory();
    // AsValueType is set per entry and does not follow from the C++ type, so a new plain struct
    // such as Size needs it stated here.
    types.Register<Fixed64>("Vesk.DataStructures.Fixed64").AsValueType().Factory();
    types.Register<UType>("Vesk.DataStructures.UType").Factory();
    types.Register<Size>("Vesk.DataStructures.Size").AsValueType().Factory();
    types.Register<URectOffset>("Vesk.DataStructures.URectOffset").Factory();
    types.Register<MinMaxVector2>("Vesk.DataStructures.MinMaxVector2").Factory();
    types.Register<MinMax::MinMaxPair>("Vesk.DataStructures.MinMax.MinMaxPair").AsValueType().Factory();
    types.Register<Amount::Amount>("Vesk.DataStructures.Amount.Amount").AsValueType().Factory();
    types.Register<AnimatorParameter>("Vesk.DataStructures.AnimatorParameter").Factory();
    types.Register<EventArgs>("Vesk.DataStructures.EventArgs").Factory();

    namespace G = Gradients;
    types.Register<G::ColorGradient>("Vesk.DataStructures.Gradients.ColorGradient").AsValueType().Factory();
    // Registered as an interface and without a factory; GradientMultiKey1D names it below as one
    // it implements.
    types.Register<G::IGradient1D>("Vesk.DataStructures.Gradients.IGradient1D").AsInterface();
    // The second interface, IAssetFieldReader, is declared on this entry alone.
    types.Register<G::GradientMultiKey1D>("Vesk.DataStructures.Gradients.GradientMultiKey1D")
        .Interface<G::IGradient1D>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // This and the two entries after it name ScriptableObject as their base, which sets them apart
    // from the plain values above.
    types.Register<G::Gradient1DPreset>("Vesk.DataStructures.Gradients.Gradient1DPreset")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<ScriptableIDs::ScriptableID>("Vesk.DataStructures.ScriptableIDs.ScriptableID")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<SpriteSheets::SpriteSheetDefinition>("Vesk.DataStructures.SpriteSheets.SpriteSheetDefinition")
        .Base<Engine::ScriptableObject>()
        .Factory();
}

} // namespace Vesk::DataStructures
