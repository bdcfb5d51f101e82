/*
 * Sets up the utilities module in a type registry: the core module first, then the module's own
 * entry, then the types of each utility area through that area's registration function. The module
 * entry doubles as the mark that the work is done, so a repeated call adds nothing here.
 */
#include "utils/UtilsModule.h"

#include "core/CoreModule.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "utils/animation/AnimationTypes.h"
#include "utils/arithmetic/ArithmeticTypes.h"
#include "utils/buildsettings/BuildSettingTypes.h"
#include "utils/camerashake/CameraShakeTypes.h"
#include "utils/cheats/CheatTypes.h"
#include "utils/conditions/ConditionInterfaceTypes.h"
#include "utils/defines/RuntimeDefineTypes.h"
#include "utils/diagnostics/DiagnosticsTypes.h"
#include "utils/formatting/FormattingTypes.h"
#include "utils/fpsstats/FPSStatsTypes.h"
#include "utils/layers/LayerTypes.h"
#include "utils/noise/NoiseTypes.h"
#include "utils/platforms/PlatformsTypes.h"
#include "utils/pools/PoolTypes.h"
#include "utils/positionsync/PositionSyncTypes.h"
#include "utils/positiontranslator/PositionTranslatorTypes.h"
#include "utils/presets/PresetTypes.h"
#include "utils/rangeindexlist/RangeIndexListTypes.h"
#include "utils/wordgenerator/WordGeneratorTypes.h"

namespace Vesk::Utils
{

void RegisterUtilsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    // Runs before the check below, so every call reaches the core module's registration, even when
    // the utilities are already present. The reboot registry is used only here; the utility types
    // go into the type registry alone.
    Vesk::Core::RegisterCoreModule(types, reboots);
    // Registering the types again is avoided by looking for the entry added just below.
    if (types.FindModule("utils") != nullptr)
        return;
    // The name "utils" has to match the one looked up above, or a second call would register
    // everything again. The list names the modules this one depends on.
    types.AddModule(Engine::ModuleInfo{"utils", "Vesk.Utils", false, {"Engine.Platform", "Vesk.Core"}});

    // ---- Generic arithmetic ----
    NumericUtils::RegisterArithmeticTypes(types);

    // ---- Number formatting assets ----
    NumberFormatting::RegisterFormattingTypes(types);

    // ---- Object pools ----
    Pools::RegisterPoolTypes(types);

    // ---- Layers, platform switches, range-indexed lists, scene helpers, build settings ----
    RegisterLayerTypes(types);
    RegisterPlatformsTypes(types);
    RangeIndexList::RegisterRangeIndexListTypes(types);
    RegisterPositionSyncTypes(types);
    RegisterAnimationTypes(types);
    RegisterBuildSettingTypes(types);

    // ---- Conditions and runtime defines ----
    Vesk::Conditions::RegisterConditionInterfaceTypes(types);
    RuntimeDefines::RegisterRuntimeDefineTypes(types);

    // ---- Noise settings ----
    NoiseGen::RegisterNoiseTypes(types);

    // ---- Word generation ----
    WordGenerating::RegisterWordGeneratorTypes(types);

    // ---- Diagnostics, frame rate, camera shake, style presets, position translators, cheats panel ----
    Debugging::Diagnostics::RegisterDiagnosticsTypes(types);
    // A new utility area needs its own call in this function, after the check, to be registered
    // once.
    External::FPS_Stats::RegisterFPSStatsTypes(types);
    External::CameraShake::RegisterCameraShakeTypes(types);
    Presets::RegisterPresetTypes(types);
    PositionTranslator::RegisterPositionTranslatorTypes(types);
    Debugging::Cheats::RegisterCheatTypes(types);
}

} // namespace Vesk::Utils
