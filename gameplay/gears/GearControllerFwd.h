#pragma once

namespace Cogfront
{

/// Gear controllers: `ABaseGearController<>` is the base of every gear, `ABaseGearController<TGearDefinition>` the
/// base of one kind.
template <class TGearDefinition = void> class ABaseGearController;

} // namespace Cogfront
