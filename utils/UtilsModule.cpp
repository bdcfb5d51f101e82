#include "utils/UtilsModule.h"

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "utils/arithmetic/DoubleOperatorBundle.h"
#include "utils/arithmetic/FloatOperatorBundle.h"
#include "utils/arithmetic/IntOperatorBundle.h"
#include "utils/animation/RandomAnimationBehaviour.h"
#include "utils/buildsettings/CloudDiagnosticsUseFakeTokenSetting.h"
#include "utils/buildsettings/IOSDisableBitcodeSetting.h"
#include "utils/camerashake/CameraShakeEventTrigger.h"
#include "utils/cheats/CheatsPresets.h"
#include "utils/cheats/ui/CheatsPanelViews.h"
#include "utils/cheats/ui/OpenCheatsButton.h"
#include "utils/cheats/ui/textpreview/TextPreviewPopupController.h"
#include "utils/conditions/ConditionInterfaceTypes.h"
#include "utils/conditions/ICondition.h"
#include "utils/defines/GlobalRuntimeDefines.h"
#include "utils/defines/RuntimeDefineCondition.h"
#include "utils/diagnostics/ConsoleLoggingManager.h"
#include "utils/fpsstats/FPSCounter.h"
#include "utils/fpsstats/FPSDisplay.h"
#include "utils/formatting/LargeNumberFormatterDefinition.h"
#include "utils/formatting/NumberFormatterDefinition.h"
#include "utils/layers/GlobalLayerMask.h"
#include "utils/noise/RigidNoiseSettings.h"
#include "utils/noise/SimpleNoiseSettings.h"
#include "utils/platforms/OpenWebsiteButton.h"
#include "utils/platforms/PlatformObjectDisabler.h"
#include "utils/pools/ObjectPools.h"
#include "utils/pools/RegisterGlobalGameObjectPools.h"
#include "utils/positionsync/SyncObjectPosition.h"
#include "utils/positiontranslator/CameraPositionTranslator.h"
#include "utils/positiontranslator/CanvasPositionTranslator.h"
#include "utils/presets/ColorStylePreset.h"
#include "utils/presets/SpriteStylePreset.h"
#include "utils/rangeindexlist/ARangeIndexListElement.h"
#include "utils/wordgenerator/MultiGenerationSet.h"
#include "utils/wordgenerator/RandomNumberSet.h"
#include "utils/wordgenerator/SyllableSet.h"
#include "utils/wordgenerator/WordGenerator.h"

namespace Vesk::Utils
{

namespace
{

void RegisterOperatorBundles(Engine::TypeRegistry& types)
{
    using namespace NumericUtils;
    // Generic code finds the one bundle of its number type through these (GenericTypeUtils).
    types.Register<IOperatorBundle<int32_t>>("Vesk.Utils.NumericUtils.IOperatorBundle<Int32>").AsInterface();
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

void RegisterNumberFormatters(Engine::TypeRegistry& types)
{
    using namespace NumberFormatting;
    types.Register<INumberFormatter>("Vesk.Utils.NumberFormatting.INumberFormatter").AsInterface();
    types.Register<ABaseNumberFormatterDefinition>("Vesk.Utils.NumberFormatting.ABaseNumberFormatterDefinition")
        .Base<Engine::ScriptableObject>()
        .Interface<INumberFormatter>();
    types.Register<NumberFormatterDefinition>("Vesk.Utils.NumberFormatting.NumberFormatterDefinition")
        .Base<ABaseNumberFormatterDefinition>()
        .Factory();
    types.Register<LargeNumberFormatterDefinition>("Vesk.Utils.NumberFormatting.LargeNumberFormatterDefinition")
        .Base<ABaseNumberFormatterDefinition>()
        .Factory();
}

void RegisterSmallUtilities(Engine::TypeRegistry& types)
{
    types.Register<GlobalLayerMask>("Vesk.Utils.GlobalLayerMask").Base<Engine::ScriptableObject>().Factory();
    types.Register<PlatformObjectDisabler>("Vesk.Utils.PlatformObjectDisabler")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<RangeIndexList::ARangeIndexListElement>("Vesk.Utils.RangeIndexList.ARangeIndexListElement")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<OpenWebsiteButton>("Vesk.Utils.OpenWebsiteButton")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<SyncObjectPosition>("Vesk.Utils.SyncObjectPosition").Base<Engine::MonoBehaviour>().Factory();
    types.Register<RandomAnimationBehaviour>("Vesk.Utils.RandomAnimationBehaviour")
        .Base<Engine::StateMachineBehaviour>()
        .Factory();
    types.Register<IOSDisableBitcodeSetting>("Vesk.Utils.IOSDisableBitcodeSetting")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<CloudDiagnosticsUseFakeTokenSetting>("Vesk.Utils.CloudDiagnosticsUseFakeTokenSetting")
        .Base<Engine::ScriptableObject>()
        .Factory();
}

void RegisterPools(Engine::TypeRegistry& types)
{
    using namespace Pools;
    types.Register<PooledObjects>("Vesk.Utils.Pools.PooledObjects").Factory();
    types.Register<ObjectPools>("Vesk.Utils.Pools.ObjectPools").Factory();
    types.Register<RegisterGlobalGameObjectPools>("Vesk.Utils.Pools.RegisterGlobalGameObjectPools")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

void RegisterRuntimeDefines(Engine::TypeRegistry& types)
{
    using namespace RuntimeDefines;
    types.Register<GlobalRuntimeDefines>("Vesk.Utils.RuntimeDefines.GlobalRuntimeDefines")
        .Base<Core::Data::EnhancedScriptableObject>()
        .Interface<IRuntimeDefineRefreshable>()
        .Factory();
    types.Register<RuntimeDefineCondition>("Vesk.Utils.RuntimeDefines.RuntimeDefineCondition")
        .Interface<Vesk::Conditions::ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

void RegisterNoiseSettings(Engine::TypeRegistry& types)
{
    using namespace NoiseGen;
    types.Register<ABaseNoiseSettings>("Vesk.NoiseGen.ABaseNoiseSettings").Base<Engine::ScriptableObject>().Abstract();
    types.Register<SimpleNoiseSettings>("Vesk.NoiseGen.SimpleNoiseSettings").Base<ABaseNoiseSettings>().Factory();
    types.Register<RigidNoiseSettings>("Vesk.NoiseGen.RigidNoiseSettings").Base<ABaseNoiseSettings>().Factory();
}

void RegisterWordGenerating(Engine::TypeRegistry& types)
{
    using namespace WordGenerating;
    types.Register<WordGenerator>("Vesk.Utils.WordGenerating.WordGenerator").Base<Engine::ScriptableObject>().Factory();
    types.Register<AWordGenerationSet>("Vesk.Utils.WordGenerating.AWordGenerationSet")
        .Base<Core::Data::EnhancedScriptableObject>();
    types.Register<SyllableSet>("Vesk.Utils.WordGenerating.SyllableSet").Base<AWordGenerationSet>().Factory();
    types.Register<RandomNumberSet>("Vesk.Utils.WordGenerating.RandomNumberSet").Base<AWordGenerationSet>().Factory();
    types.Register<MultiGenerationSet>("Vesk.Utils.WordGenerating.MultiGenerationSet")
        .Base<AWordGenerationSet>()
        .Factory();
}

void RegisterDiagnostics(Engine::TypeRegistry& types)
{
    types.Register<Debugging::Diagnostics::ConsoleLoggingManager>("Vesk.Debugging.Diagnostics.ConsoleLoggingManager")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<External::FPS_Stats::FPSCounter>("Vesk.External.FPS_Stats.FPSCounter")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<External::FPS_Stats::FPSDisplay>("Vesk.External.FPS_Stats.FPSDisplay")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<External::CameraShake::CameraShakeEventTrigger>("Vesk.External.CameraShake.CameraShakeEventTrigger")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<Presets::ISingleStylePreset>("Vesk.Presets.ISingleStylePreset").AsInterface();
    types.Register<Presets::ColorStylePreset>("Vesk.Presets.ColorStylePreset")
        .Base<Engine::ScriptableObject>()
        .Interface<Presets::ISingleStylePreset>()
        .Factory();
    types.Register<Presets::SpriteStylePreset>("Vesk.Presets.SpriteStylePreset")
        .Base<Engine::ScriptableObject>()
        .Interface<Presets::ISingleStylePreset>()
        .Factory();
}

void RegisterPositionTranslators(Engine::TypeRegistry& types)
{
    using namespace PositionTranslator;
    types.Register<IPositionTranslator>("Vesk.Utils.PositionTranslator.IPositionTranslator").AsInterface();
    types.Register<APositionTranslator>("Vesk.Utils.PositionTranslator.APositionTranslator")
        .Base<Engine::MonoBehaviour>()
        .Interface<IPositionTranslator>()
        .Abstract();
    types.Register<CameraPositionTranslator>("Vesk.Utils.PositionTranslator.CameraPositionTranslator")
        .Base<APositionTranslator>()
        .Factory();
    types.Register<CanvasPositionTranslator>("Vesk.Utils.PositionTranslator.CanvasPositionTranslator")
        .Base<APositionTranslator>()
        .Factory();
}

void RegisterCheats(Engine::TypeRegistry& types)
{
    using namespace Debugging::Cheats;
    types.Register<CheatsSettings>("Vesk.Debugging.Cheats.CheatsSettings").Base<Engine::ScriptableObject>().Factory();
    types.Register<ACheatsGUIPreset>("Vesk.Debugging.Cheats.ACheatsGUIPreset")
        .Base<Engine::ScriptableObject>()
        .Abstract();
    types.Register<CheatsUIPreset>("Vesk.Debugging.Cheats.CheatsUIPreset").Base<ACheatsGUIPreset>().Factory();
    types.Register<TextPreviewPopupPreset>("Vesk.Debugging.Cheats.TextPreviewPopupPreset")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<UI::OpenCheatsButton>("Vesk.Debugging.Cheats.UI.OpenCheatsButton")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<UI::CheatsPanelView>("Vesk.Debugging.Cheats.UI.CheatsPanelView")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types
        .Register<UI::TextPreview::TextPreviewPopupController>(
            "Vesk.Debugging.Cheats.UI.TextPreview.TextPreviewPopupController")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace

void RegisterUtilsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& /*reboots*/)
{
    if (types.FindModule("utils") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"utils", "Vesk.Utils", false, {"Engine.Platform", "Vesk.Core"}});

    // ---- Generic arithmetic ----
    RegisterOperatorBundles(types);

    // ---- Number formatting assets ----
    RegisterNumberFormatters(types);

    // ---- Object pools ----
    RegisterPools(types);

    // ---- Layers, platform switches, range-indexed lists, scene helpers, build settings ----
    RegisterSmallUtilities(types);

    // ---- Conditions and runtime defines ----
    Vesk::Conditions::RegisterConditionInterfaceTypes(types);
    RegisterRuntimeDefines(types);

    // ---- Noise settings ----
    RegisterNoiseSettings(types);

    // ---- Word generation ----
    RegisterWordGenerating(types);

    // ---- Diagnostics, frame rate, camera shake, style presets, position translators, cheats panel ----
    RegisterDiagnostics(types);
    RegisterPositionTranslators(types);
    RegisterCheats(types);
}

} // namespace Vesk::Utils
