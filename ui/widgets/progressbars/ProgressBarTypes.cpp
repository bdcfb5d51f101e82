/*
 * Describes the progress bar classes to the type registry: a full name, the base, the interfaces,
 * and whether the type is an interface, abstract or can be built. The name is the string that
 * authored data gives as "$type", as in "Vesk.CustomUI.DeltaProgressBarController", so changing
 * one here breaks the assets that use it. Types that can be built end in `Factory()`, mostly
 * through the two helper templates, while abstract ones end in `Abstract()`.
 */
#include "ui/widgets/progressbars/ProgressBarTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/widgets/progressbars/AnchoredProgressBarFill.h"
#include "ui/widgets/progressbars/AnchoredProgressBarFillStateControl.h"
#include "ui/widgets/progressbars/AnimatedProgressBarController.h"
#include "ui/widgets/progressbars/BasicProgressBarDisplay.h"
#include "ui/widgets/progressbars/DeltaProgressBarColorController.h"
#include "ui/widgets/progressbars/DeltaProgressBarView.h"
#include "ui/widgets/progressbars/DeltaProgressBarViewSliced.h"
#include "ui/widgets/progressbars/ProgressBarGradientColorController.h"
#include "ui/widgets/progressbars/ProgressBarPercentageDisplay.h"
#include "ui/widgets/progressbars/ProgressBarSegmentsController.h"
#include "ui/widgets/progressbars/SpriteBasicProgressBarDisplay.h"
#include "ui/widgets/progressbars/SpriteDeltaProgressBarView.h"

namespace Vesk::CustomUI
{

namespace
{
// Prefix of the names below. It is a `std::string` built during static initialisation, so
// registration must not be started from another file's static initialiser, which might run
// earlier.
const std::string Root = "Vesk.CustomUI.";

// Registers T, which can be built, under base B. The `template` keyword is needed because the
// result of `Register<T>` depends on T; without it `Base<` would be parsed as a comparison.
template <class T, class B> void Concrete(Engine::TypeRegistry& registry, const std::string& name)
{
    registry.Register<T>(Root + name).template Base<B>().Factory();
}

// As `Concrete`, but also declares `IAssetFieldReader`, for types that implement it themselves
// rather than through a registered base.
template <class T, class B> void ConcreteReader(Engine::TypeRegistry& registry, const std::string& name)
{
    registry.Register<T>(Root + name).template Base<B>().template Interface<Engine::IAssetFieldReader>().Factory();
}
} // namespace

void RegisterProgressBarTypes(Engine::TypeRegistry& registry)
{
    registry.Register<IProgressBarDisplay>(Root + "IProgressBarDisplay").AsInterface().Interface<IProgressDisplay>();

    // The field reader interface is declared on this abstract base, which is why the three bars
    // below use `Concrete` and not `ConcreteReader`.
    registry.Register<AProgressBarController>(Root + "AProgressBarController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    Concrete<BasicProgressBarController, AProgressBarController>(registry, "BasicProgressBarController");
    Concrete<AnimatedProgressBarController, BasicProgressBarController>(registry, "AnimatedProgressBarController");
    Concrete<DeltaProgressBarController, AProgressBarController>(registry, "DeltaProgressBarController");

    registry.Register<ABasicProgressBarDisplay>(Root + "ABasicProgressBarDisplay")
        .Base<Engine::MonoBehaviour>()
        .Interface<IProgressBarDisplay>()
        .Abstract();
    // The two displays differ here: the sprite one reads its own "_MaxWidth" and so needs the
    // reader interface.
    Concrete<BasicProgressBarDisplay, ABasicProgressBarDisplay>(registry, "BasicProgressBarDisplay");
    ConcreteReader<SpriteBasicProgressBarDisplay, ABasicProgressBarDisplay>(registry, "SpriteBasicProgressBarDisplay");

    registry.Register<ABaseDeltaProgressBarView>(Root + "ABaseDeltaProgressBarView")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    Concrete<DeltaProgressBarView, ABaseDeltaProgressBarView>(registry, "DeltaProgressBarView");
    Concrete<DeltaProgressBarViewSliced, ABaseDeltaProgressBarView>(registry, "DeltaProgressBarViewSliced");
    ConcreteReader<SpriteDeltaProgressBarView, ABaseDeltaProgressBarView>(registry, "SpriteDeltaProgressBarView");

    ConcreteReader<AnchoredProgressBarFill, Engine::MonoBehaviour>(registry, "AnchoredProgressBarFill");
    ConcreteReader<DeltaProgressBarColorController, Engine::MonoBehaviour>(registry, "DeltaProgressBarColorController");
    ConcreteReader<ProgressBarGradientColorController, Engine::MonoBehaviour>(registry,
                                                                              "ProgressBarGradientColorController");
    Concrete<ProgressBarPercentageDisplay, View::AViewBehaviour>(registry, "ProgressBarPercentageDisplay");
    Concrete<ProgressBarSegmentsController, Engine::MonoBehaviour>(registry, "ProgressBarSegmentsController");

    // Written out because its base is a state preset and its name has a longer path, but it ends
    // up with the same parts as `Concrete` gives: a name, a base and a factory.
    registry
        .Register<Progress::StateControls::AnchoredProgressBarFillStateControl>(
            Root + "Progress.StateControls.AnchoredProgressBarFillStateControl")
        .Base<Vesk::StateControls::StateChange::AStateValuePreset<>>()
        .Factory();
}

} // namespace Vesk::CustomUI
