/*
 * Fills the type registry with the interfaces, assets, components, segments and object actions of
 * the tween model, and separately enters the tween cleanup for a game reboot. Segments and actions
 * go through two templates that prefix the name and declare the common relations; the other types
 * spell out their own entry. Interfaces and bases that are registered here come before the types
 * that name them. The two public functions share no state, and each works on the registry passed
 * to it.
 */
#include "ui/tweens/TweenTypes.h"

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"
#include "ui/tweens/TweenAnimationController.h"
#include "ui/tweens/TweenAnimationPreset.h"
#include "ui/tweens/TweenObjectReference.h"
#include "ui/tweens/TweenToggleState.h"
#include "ui/tweens/TweenUtility.h"
#include "ui/tweens/actions/AudioTweenActions.h"
#include "ui/tweens/actions/CameraTweenActions.h"
#include "ui/tweens/actions/RectTransformTweenActions.h"
#include "ui/tweens/actions/RenderTweenActions.h"
#include "ui/tweens/actions/RichTextTweenActions.h"
#include "ui/tweens/actions/SpriteSheetTweenActions.h"
#include "ui/tweens/actions/TransformTweenActions.h"
#include "ui/tweens/actions/UiTweenActions.h"
#include "ui/tweens/segments/CallbackTweenSegments.h"
#include "ui/tweens/segments/IntervalTweenSegment.h"
#include "ui/tweens/segments/NestedTweenSegments.h"
#include "ui/tweens/segments/ObjectTweenSegments.h"
#include "ui/tweens/window/WindowTweenAnimationController.h"

namespace Vesk::Tweens
{

namespace
{
// The reboot phase of the managers' teardown, where the tweens of the old game go.
constexpr int TWEENS_REBOOT_ORDER = 0;

// Registers T as a concrete object action. The prefix is added here, so callers pass the bare
// class name: "CameraAspectTweenAction" becomes "Vesk.Tweens.CameraAspectTweenAction", and a full
// name would end up with the prefix twice.
template <class T> void Action(Engine::TypeRegistry& registry, const std::string& name)
{
    // The empty brackets choose the default template arguments, so all actions share one base
    // entry. That entry declares IAssetFieldReader once for the whole family. The keyword template
    // is required before Base because the builder's type depends on T.
    registry.Register<T>("Vesk.Tweens." + name).template Base<ATweenObjectAction<>>().Factory();
}

// Registers T as a concrete segment. Segments have no registered base class of their own, so both
// interfaces are declared on each entry. TweenSequence holds its segments as ITweenSegment
// pointers, and the interface relation records that T fits one.
template <class T> void Segment(Engine::TypeRegistry& registry, const std::string& name)
{
    registry.Register<T>("Vesk.Tweens." + name)
        .template Base<Engine::Object>()
        .template Interface<ITweenSegment>()
        .template Interface<Engine::IAssetFieldReader>()
        .Factory();
}
} // namespace

// A new segment or action needs its header included, for the complete type, and one line here.
// Type and name are given separately and the compiler does not compare them, so renaming a class
// leaves its registered string as it was.
void RegisterTweenTypes(Engine::TypeRegistry& registry)
{
    // ---- The animation model ----
    registry.Register<ITweenTargetProvider>("Vesk.Tweens.ITweenTargetProvider").AsInterface();
    // Naming ITweenTargetProvider as parent here means that the segment entries need to name only
    // ITweenSegment. Neither interface has a factory, since an interface alone cannot be created.
    registry.Register<ITweenSegment>("Vesk.Tweens.ITweenSegment").AsInterface().Interface<ITweenTargetProvider>();
    // SetTempValue of this class asks the global registry about assignability when two types are
    // not identical. A wrong base in an entry there can therefore make a reference refuse an
    // object that fits.
    registry.Register<TweenObjectReference>("Vesk.Tweens.TweenObjectReference")
        .Base<Engine::ScriptableObject>()
        .Factory();
    // The direct C++ base, ATweenPreset, has no entry in this function, so the recorded base is
    // ScriptableObject, one step further up.
    registry.Register<TweenAnimationPreset>("Vesk.Tweens.TweenAnimationPreset")
        .Base<Engine::ScriptableObject>()
        .Factory();
    registry.Register<TweenAnimationController>("Vesk.Tweens.TweenAnimationController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Lists no reader interface, unlike the controllers before and after it; its ReadFields
    // overrides the one inherited from AToggleableBehaviour.
    registry.Register<TweenToggleState>("Vesk.Tweens.TweenToggleState")
        .Base<StateControls::Toggle::AToggleableBehaviour>()
        .Factory();
    // The full name is written out because this class lives in the window animation namespace,
    // while both helpers would put "Vesk.Tweens." in front.
    registry
        .Register<View::Window::Animation::Tweens::WindowTweenAnimationController>(
            "Vesk.View.Window.Animation.Tweens.WindowTweenAnimationController")
        .Base<View::Window::Animation::AWindowAnimationController>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();

    // ---- Segments ----
    Segment<ObjectTweenSegment>(registry, "ObjectTweenSegment");
    // The variants that work on a reference are types of their own. The registry sees them as
    // siblings of ObjectTweenSegment and ObjectStateTweenSegment, not as kinds of them.
    Segment<ObjectReferenceTweenSegment>(registry, "ObjectReferenceTweenSegment");
    Segment<IntervalTweenSegment>(registry, "IntervalTweenSegment");
    Segment<PresetTweenSegment>(registry, "PresetTweenSegment");
    Segment<SequenceTweenSegment>(registry, "SequenceTweenSegment");
    Segment<EventTweenSegment>(registry, "EventTweenSegment");
    Segment<ObjectDestroySegment>(registry, "ObjectDestroySegment");
    Segment<ObjectStateTweenSegment>(registry, "ObjectStateTweenSegment");
    Segment<ObjectReferenceStateTweenSegment>(registry, "ObjectReferenceStateTweenSegment");

    // ---- Object actions ----
    registry.Register<ATweenObjectAction<>>("Vesk.Tweens.ATweenObjectAction")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    // From here on each line makes one concrete class creatable. The base just above is marked
    // abstract and has no factory, so its own name cannot yield an action.
    Action<CameraAspectTweenAction>(registry, "CameraAspectTweenAction");
    Action<CameraFarClipPlaneTweenAction>(registry, "CameraFarClipPlaneTweenAction");
    Action<CameraFieldOfViewTweenAction>(registry, "CameraFieldOfViewTweenAction");
    Action<CameraNearClipPlaneTweenAction>(registry, "CameraNearClipPlaneTweenAction");
    Action<CameraOrthoSizeTweenAction>(registry, "CameraOrthoSizeTweenAction");
    Action<CameraColorTweenAction>(registry, "CameraColorTweenAction");
    Action<CameraPixelRectTweenAction>(registry, "CameraPixelRectTweenAction");
    Action<CameraRectTweenAction>(registry, "CameraRectTweenAction");
    Action<CameraShakePositionTweenAction>(registry, "CameraShakePositionTweenAction");
    Action<CameraShakeRotationTweenAction>(registry, "CameraShakeRotationTweenAction");
    Action<RectTransformAnchorPosTweenAction>(registry, "RectTransformAnchorPosTweenAction");
    // Names in this family differ by a single letter, so check both halves of a line when copying
    // it. Pairing the Y class with "RectTransformAnchorPosXTweenAction" would still compile and
    // would register the Y class under the X name.
    Action<RectTransformAnchorPosXTweenAction>(registry, "RectTransformAnchorPosXTweenAction");
    Action<RectTransformAnchorPosYTweenAction>(registry, "RectTransformAnchorPosYTweenAction");
    Action<RectTransformRelativeMoveAnchorPosTweenAction>(registry, "RectTransformRelativeMoveAnchorPosTweenAction");
    Action<RectTransformRelativeMoveAnchorPosXTweenAction>(registry, "RectTransformRelativeMoveAnchorPosXTweenAction");
    Action<RectTransformRelativeMoveAnchorPosYTweenAction>(registry, "RectTransformRelativeMoveAnchorPosYTweenAction");
    Action<RectTransformAnchorMinTweenAction>(registry, "RectTransformAnchorMinTweenAction");
    Action<RectTransformAnchorMaxTweenAction>(registry, "RectTransformAnchorMaxTweenAction");
    Action<RectTransformJumpAnchorPosTweenAction>(registry, "RectTransformJumpAnchorPosTweenAction");
    Action<RectTransformPivotTweenAction>(registry, "RectTransformPivotTweenAction");
    Action<RectTransformPivotXTweenAction>(registry, "RectTransformPivotXTweenAction");
    Action<RectTransformPivotYTweenAction>(registry, "RectTransformPivotYTweenAction");
    Action<RectTransformPunchAnchorPosTweenAction>(registry, "RectTransformPunchAnchorPosTweenAction");
    Action<RectTransformShakeAnchorPosTweenAction>(registry, "RectTransformShakeAnchorPosTweenAction");
    Action<RectTransformSizeDeltaTweenAction>(registry, "RectTransformSizeDeltaTweenAction");
    Action<RectTransformSizeDeltaWidthTweenAction>(registry, "RectTransformSizeDeltaWidthTweenAction");
    Action<RectTransformSizeDeltaHeightTweenAction>(registry, "RectTransformSizeDeltaHeightTweenAction");
    // An action in spite of its name: it goes through the same helper, so its recorded base is
    // ATweenObjectAction and not an asset type like that of TweenAnimationPreset.
    Action<RectTransformSnapshotPreset>(registry, "RectTransformSnapshotPreset");
    Action<RichTextColorTweenAction>(registry, "RichTextColorTweenAction");
    Action<RichTextFaceColorTweenAction>(registry, "RichTextFaceColorTweenAction");
    Action<RichTextOutlineColorTweenAction>(registry, "RichTextOutlineColorTweenAction");
    Action<RichTextGlowColorTweenAction>(registry, "RichTextGlowColorTweenAction");
    Action<RichTextFadeTweenAction>(registry, "RichTextFadeTweenAction");
    Action<RichTextFaceFadeTweenAction>(registry, "RichTextFaceFadeTweenAction");
    Action<RichTextFontSizeTweenAction>(registry, "RichTextFontSizeTweenAction");
    Action<RichTextScaleTweenAction>(registry, "RichTextScaleTweenAction");
    Action<RichTextMaxVisibleCharactersTweenAction>(registry, "RichTextMaxVisibleCharactersTweenAction");
    Action<RichTextTextTweenAction>(registry, "RichTextTextTweenAction");
    Action<ImageSpriteSheetTweenAction>(registry, "ImageSpriteSheetTweenAction");
    // The plural is part of the class name and the string repeats it; dropping the last letter
    // from the string alone would compile and register another name.
    Action<SpriteSheetTweenActions>(registry, "SpriteSheetTweenActions");
    // The moves form three groups of four: plain, local and relative, each with one unsuffixed
    // entry and one each for X, Y and Z. Space and axis belong to the type and are not options of
    // the entry, so going from a local to a relative move means naming another type.
    Action<TransformMoveTweenAction>(registry, "TransformMoveTweenAction");
    Action<TransformMoveXTweenAction>(registry, "TransformMoveXTweenAction");
    Action<TransformMoveYTweenAction>(registry, "TransformMoveYTweenAction");
    Action<TransformMoveZTweenAction>(registry, "TransformMoveZTweenAction");
    Action<TransformLocalMoveTweenAction>(registry, "TransformLocalMoveTweenAction");
    Action<TransformLocalMoveXTweenAction>(registry, "TransformLocalMoveXTweenAction");
    Action<TransformLocalMoveYTweenAction>(registry, "TransformLocalMoveYTweenAction");
    Action<TransformLocalMoveZTweenAction>(registry, "TransformLocalMoveZTweenAction");
    Action<TransformRelativeMoveTweenAction>(registry, "TransformRelativeMoveTweenAction");
    Action<TransformRelativeMoveXTweenAction>(registry, "TransformRelativeMoveXTweenAction");
    Action<TransformRelativeMoveYTweenAction>(registry, "TransformRelativeMoveYTweenAction");
    Action<TransformRelativeMoveZTweenAction>(registry, "TransformRelativeMoveZTweenAction");
    Action<TransformScaleTweenAction>(registry, "TransformScaleTweenAction");
    Action<TransformScaleXTweenAction>(registry, "TransformScaleXTweenAction");
    Action<TransformScaleYTweenAction>(registry, "TransformScaleYTweenAction");
    Action<TransformScaleZTweenAction>(registry, "TransformScaleZTweenAction");
    Action<TransformJumpTweenAction>(registry, "TransformJumpTweenAction");
    Action<TransformLocalJumpTweenAction>(registry, "TransformLocalJumpTweenAction");
    Action<TransformRotateTweenAction>(registry, "TransformRotateTweenAction");
    Action<TransformRotateQuaternionTweenAction>(registry, "TransformRotateQuaternionTweenAction");
    Action<TransformLocalRotateTweenAction>(registry, "TransformLocalRotateTweenAction");
    Action<TransformLocalRotateQuaternionTweenAction>(registry, "TransformLocalRotateQuaternionTweenAction");
    Action<TransformLookAtTweenAction>(registry, "TransformLookAtTweenAction");
    Action<TransformPunchPositionTweenAction>(registry, "TransformPunchPositionTweenAction");
    Action<TransformPunchRotationTweenAction>(registry, "TransformPunchRotationTweenAction");
    Action<TransformPunchScaleTweenAction>(registry, "TransformPunchScaleTweenAction");
    Action<TransformShakePositionTweenAction>(registry, "TransformShakePositionTweenAction");
    Action<TransformShakeRotationTweenAction>(registry, "TransformShakeRotationTweenAction");
    Action<TransformShakeScaleTweenAction>(registry, "TransformShakeScaleTweenAction");
    Action<TransformBlendableMoveByTweenAction>(registry, "TransformBlendableMoveByTweenAction");
    Action<TransformBlendableLocalMoveByTweenAction>(registry, "TransformBlendableLocalMoveByTweenAction");
    Action<TransformPathTweenAction>(registry, "TransformPathTweenAction");
    Action<TransformBlendableRotateByTweenAction>(registry, "TransformBlendableRotateByTweenAction");
    Action<TransformBlendableLocalRotateByTweenAction>(registry, "TransformBlendableLocalRotateByTweenAction");
    Action<TransformBlendableScaleByTweenAction>(registry, "TransformBlendableScaleByTweenAction");
    Action<TransformLocalPathTweenAction>(registry, "TransformLocalPathTweenAction");
    Action<GraphicColorTweenAction>(registry, "GraphicColorTweenAction");
    Action<GraphicBlendableColorTweenAction>(registry, "GraphicBlendableColorTweenAction");
    Action<GraphicFadeTweenAction>(registry, "GraphicFadeTweenAction");
    // The colour, blendable colour and fade actions exist separately for Graphic, Image and Text.
    // Each gets only ATweenObjectAction as base, so a registry query does not find
    // ImageColorTweenAction to be a kind of GraphicColorTweenAction.
    Action<ImageColorTweenAction>(registry, "ImageColorTweenAction");
    Action<ImageBlendableColorTweenAction>(registry, "ImageBlendableColorTweenAction");
    Action<ImageFadeTweenAction>(registry, "ImageFadeTweenAction");
    Action<TextColorTweenAction>(registry, "TextColorTweenAction");
    Action<TextBlendableColorTweenAction>(registry, "TextBlendableColorTweenAction");
    Action<TextFadeTweenAction>(registry, "TextFadeTweenAction");
    Action<ImageFillAmountTweenAction>(registry, "ImageFillAmountTweenAction");
    Action<ImageGradientColorTweenAction>(registry, "ImageGradientColorTweenAction");
    Action<TextTextTweenAction>(registry, "TextTextTweenAction");
    Action<CanvasGroupFadeTweenAction>(registry, "CanvasGroupFadeTweenAction");
    Action<LayoutElementFlexibleSizeTweenAction>(registry, "LayoutElementFlexibleSizeTweenAction");
    Action<LayoutElementMinSizeTweenAction>(registry, "LayoutElementMinSizeTweenAction");
    Action<LayoutElementPreferredSizeTweenAction>(registry, "LayoutElementPreferredSizeTweenAction");
    Action<ScrollRectNormalizedPosTweenAction>(registry, "ScrollRectNormalizedPosTweenAction");
    Action<ScrollRectHorizontalNormalizedPosTweenAction>(registry, "ScrollRectHorizontalNormalizedPosTweenAction");
    Action<ScrollRectVerticalNormalizedPosTweenAction>(registry, "ScrollRectVerticalNormalizedPosTweenAction");
    Action<SliderValueTweenAction>(registry, "SliderValueTweenAction");
    Action<SpriteRendererColorTweenAction>(registry, "SpriteRendererColorTweenAction");
    Action<SpriteRendererBlendableColorTweenAction>(registry, "SpriteRendererBlendableColorTweenAction");
    Action<SpriteRendererFadeTweenAction>(registry, "SpriteRendererFadeTweenAction");
    Action<SpriteRendererGradientColorTweenAction>(registry, "SpriteRendererGradientColorTweenAction");
    Action<SpriteRendererSpriteSheetTweenAction>(registry, "SpriteRendererSpriteSheetTweenAction");
    Action<LightColorTweenAction>(registry, "LightColorTweenAction");
    Action<LightBlendableColorTweenAction>(registry, "LightBlendableColorTweenAction");
    Action<LightIntensityTweenAction>(registry, "LightIntensityTweenAction");
    Action<LightShadowStrengthTweenAction>(registry, "LightShadowStrengthTweenAction");
    Action<LineRendererColorTweenAction>(registry, "LineRendererColorTweenAction");
    Action<LineRendererWidthTweenAction>(registry, "LineRendererWidthTweenAction");
    Action<TrailRendererResizeTweenAction>(registry, "TrailRendererResizeTweenAction");
    Action<TrailRendererTimeTweenAction>(registry, "TrailRendererTimeTweenAction");
    Action<RendererTextureOffsetTweenAction>(registry, "RendererTextureOffsetTweenAction");
    Action<AudioSourceFadeTweenAction>(registry, "AudioSourceFadeTweenAction");
    Action<AudioSourcePitchTweenAction>(registry, "AudioSourcePitchTweenAction");
    Action<AudioMixerSetFloatTweenAction>(registry, "AudioMixerSetFloatTweenAction");
    // A component and not an action: the Action helper fixes ATweenObjectAction as base, so this
    // entry names MonoBehaviour, the reader interface and the prefix itself.
    registry.Register<SpriteSheetTweener>("Vesk.Tweens.SpriteSheetTweener")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

// Fills a different registry from the types, and neither function calls the other, so start-up has
// to call both.
void RegisterTweenRebootEntries(Engine::RebootRegistry& reboots)
{
    // The two strings are typed by hand beside the function pointer. Renaming the function breaks
    // the build only at the pointer, so the strings have to be changed separately.
    reboots.ExecuteOnReboot(TWEENS_REBOOT_ORDER, "TweenUtility", "OnGameReboot", &TweenUtility::OnGameReboot);
}

} // namespace Vesk::Tweens
