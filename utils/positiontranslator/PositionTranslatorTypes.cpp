/*
 * Describes the position translators to the type registry, from the interface through the abstract
 * base to the concrete components. A type named as Base or Interface within this group has
 * therefore been registered by an earlier statement.
 */
#include "utils/positiontranslator/PositionTranslatorTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/positiontranslator/CameraPositionTranslator.h"
#include "utils/positiontranslator/CanvasPositionTranslator.h"

namespace Vesk::Utils::PositionTranslator
{

void RegisterPositionTranslatorTypes(Engine::TypeRegistry& types)
{
    types.Register<IPositionTranslator>("Vesk.Utils.PositionTranslator.IPositionTranslator").AsInterface();
    types.Register<APositionTranslator>("Vesk.Utils.PositionTranslator.APositionTranslator")
        .Base<Engine::MonoBehaviour>()
        .Interface<IPositionTranslator>()
        .Abstract();
    // The two concrete translators get a factory; the base has pure virtual methods and cannot be
    // constructed.
    types.Register<CameraPositionTranslator>("Vesk.Utils.PositionTranslator.CameraPositionTranslator")
        .Base<APositionTranslator>()
        .Factory();
    types.Register<CanvasPositionTranslator>("Vesk.Utils.PositionTranslator.CanvasPositionTranslator")
        .Base<APositionTranslator>()
        .Factory();
}

} // namespace Vesk::Utils::PositionTranslator
