#pragma once

namespace Cogfront
{

class GearFactory;
class GridController;
class LevelGridConfig;

/// The gears a mission starts with, placed when its level starts.
namespace PredefinedGearPlacement
{

/// Places the configuration's gears in list order, each in a cell picked at random among those its strategy allows
/// (a later entry sees the earlier ones). An entry with no allowed cell logs "Not found position for gear: " and its
/// definition's id; one whose gear cannot be made logs and is skipped; the level goes on either way.
void PlacePredefinedGears(GridController& gridController, GearFactory& gearFactory, const LevelGridConfig& config);
/// Switches on every source gear on the grid, in slot order: they turn from the level start on.
void EnableSourceGears(GridController& gridController);

} // namespace PredefinedGearPlacement

} // namespace Cogfront
