/*
 * Enters the atomic displays into the type registry under "Vesk.CustomUI." names. The interface
 * and the shared child base go in before the concrete displays that refer to them, and only types
 * that can be instantiated get a factory.
 */
#include "ui/widgets/atomicdisplays/AtomicDisplayTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/widgets/atomicdisplays/ParentAtomicDisplay.h"
#include "ui/widgets/atomicdisplays/TextAtomicDisplays.h"

namespace Vesk::CustomUI
{

namespace
{
// Registers an instantiable T with base B; "template" is needed because the type returned by
// Register depends on T.
template <class T, class B> void Concrete(Engine::TypeRegistry& registry, const std::string& name)
{
    registry.Register<T>("Vesk.CustomUI." + name).template Base<B>().Factory();
}
} // namespace

void RegisterAtomicDisplayTypes(Engine::TypeRegistry& registry)
{
    registry.Register<IAtomicDisplay<>>("Vesk.CustomUI.IAtomicDisplay").AsInterface();
    registry.Register<ParentAtomicDisplay>("Vesk.CustomUI.ParentAtomicDisplay")
        .Base<View::AViewBehaviour>()
        .Interface<IAtomicDisplay<>>()
        .Factory();
    // Abstract, without a factory: it leaves the display methods pure virtual.
    registry.Register<AChildAtomicDisplay<>>("Vesk.CustomUI.AChildAtomicDisplay")
        .Base<View::AViewBehaviour>()
        .Interface<IAtomicDisplay<>>()
        .Abstract();
    // The base named is the common AChildAtomicDisplay<>; the template layers in between get no
    // entry of their own.
    Concrete<NameTextAtomicUI, AChildAtomicDisplay<>>(registry, "NameTextAtomicUI");
    Concrete<DescriptionTextAtomicUI, AChildAtomicDisplay<>>(registry, "DescriptionTextAtomicUI");
    Concrete<NameTextAvailabilityAtomicUI, AChildAtomicDisplay<>>(registry, "NameTextAvailabilityAtomicUI");
    Concrete<DescriptionTextAvailabilityAtomicUI, AChildAtomicDisplay<>>(registry,
                                                                         "DescriptionTextAvailabilityAtomicUI");
}

} // namespace Vesk::CustomUI
