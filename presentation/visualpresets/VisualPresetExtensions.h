#pragma once

#include <functional>
#include <vector>

#include "platform/object/Object.h"

namespace Vesk::Localization
{
class LocalizedString;
}

namespace Vesk::VisualPresets
{

class LocalizedStringVisualPreset;
class VisualPresetBundle;

/// Hands the localized texts of presets to an action (to prepare or collect them ahead of display).
namespace VisualPresetExtensions
{

using LocalizedStringAction = std::function<void(const Engine::Ptr<Localization::LocalizedString>&)>;

/// Each bundle in order.
void PopulateLocalizedStrings(const std::vector<const VisualPresetBundle*>& bundles,
                              const LocalizedStringAction& action);
/// The bundle's first localized-text preset of its own list.
void PopulateLocalizedStrings(const VisualPresetBundle* bundle, const LocalizedStringAction& action);
/// Every element's value in order, empty ones included.
void PopulateLocalizedStrings(const LocalizedStringVisualPreset* preset, const LocalizedStringAction& action);

} // namespace VisualPresetExtensions

} // namespace Vesk::VisualPresets
