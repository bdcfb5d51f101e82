/*
 * Tells the type registry about the localization, notification icon, dynamic sprite and render
 * types, so that authored data can name them. Each entry ties a string name to a C++ type, its
 * base and interfaces, and says whether it can be created (Factory) or only serves others
 * (Abstract, AsInterface). Bases and interfaces registered here come before the types that build
 * on them; keep that order when adding one. Authored data carries these strings as "$type", so a
 * renamed class must keep its old string or the data has to change with it.
 */
#include "presentation/PresentationTypes.h"

#include <string>

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/UIBehaviour.h"
#include "presentation/dynamicsprites/DynamicSpriteDisplay.h"
#include "presentation/localization/FilteredSystemLocaleSelector.h"
#include "presentation/localization/LocalizeFont.h"
#include "presentation/localization/LocalizedFontDefinition.h"
#include "presentation/localization/RichTextModifiers.h"
#include "presentation/localization/views/CurrentLanguageDisplay.h"
#include "presentation/localization/views/LanguageButton.h"
#include "presentation/localization/views/LanguageButtonsConstructor.h"
#include "presentation/localization/views/LanguageDisplay.h"
#include "presentation/localization/views/RichVariableParameterApplier.h"
#include "presentation/notificationicons/DynamicNotificationHolder.h"
#include "presentation/notificationicons/EnabledSignalDispatcher.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "presentation/notificationicons/INotificationHolder.h"
#include "presentation/notificationicons/NotificationEnabledSetter.h"
#include "presentation/notificationicons/NotificationIconDisplay.h"
#include "presentation/notificationicons/NotificationIconsManager.h"
#include "presentation/notificationicons/NotificationModifierViewBehaviour.h"
#include "presentation/render/BoundsProvider.h"
#include "presentation/render/meshmerge/MeshMerger.h"
#include "presentation/render/prerendering/ObjectPrerenderDisabler.h"
#include "presentation/render/utilities/LinkedPaintAnim.h"
#include "presentation/render/utilities/LiveOffscreenRenderer.h"
#include "presentation/render/utilities/PaintAnim.h"
#include "presentation/render/utilities/PaintMaterialsManager.h"
#include "presentation/render/utilities/UIColorizedEffect.h"
#include "view/views/AViewBehaviour.h"
#include "view/views/ParentViewBehaviour.h"

namespace Vesk::Presentation
{

namespace
{
// A scene component that reads its authored fields.
template <class T, class B> void Reading(Engine::TypeRegistry& types, const std::string& name)
{
    // T is the type made and B its base. Base, Interface and Factory depend on T, so the calls
    // after Register need the template keyword to parse.
    types.Register<T>(name).template Base<B>().template Interface<Engine::IAssetFieldReader>().Factory();
}
// Like Reading, but without declaring IAssetFieldReader. That fits a component with no authored
// fields to read, and also one whose base is already registered with the interface, as
// LanguageButton is on LanguageDisplay.
template <class T, class B> void Plain(Engine::TypeRegistry& types, const std::string& name)
{
    types.Register<T>(name).template Base<B>().Factory();
}

void RegisterLocalizationTypes(Engine::TypeRegistry& types)
{
    using namespace Localization;
    // The prefix ends in a dot, and the class name is added as it stands: the first entry becomes
    // "Vesk.Localization.Bridge.RichTextModifiers.ARichTextModifier".
    const std::string modifiers = "Vesk.Localization.Bridge.RichTextModifiers.";
    // The common base has no factory, so data has to name one of the four concrete modifiers
    // below. The field reader interface is declared here once and not repeated on them.
    types.Register<Bridge::RichTextModifiers::ARichTextModifier>(modifiers + "ARichTextModifier")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<Bridge::RichTextModifiers::ColorRichTextModifier>(modifiers + "ColorRichTextModifier")
        .Base<Bridge::RichTextModifiers::ARichTextModifier>()
        .Factory();
    types.Register<Bridge::RichTextModifiers::PrefixSuffixRichTextModifier>(modifiers + "PrefixSuffixRichTextModifier")
        .Base<Bridge::RichTextModifiers::ARichTextModifier>()
        .Factory();
    types.Register<Bridge::RichTextModifiers::SizeRichTextModifier>(modifiers + "SizeRichTextModifier")
        .Base<Bridge::RichTextModifiers::ARichTextModifier>()
        .Factory();
    types.Register<Bridge::RichTextModifiers::StyleRichTextModifier>(modifiers + "StyleRichTextModifier")
        .Base<Bridge::RichTextModifiers::ARichTextModifier>()
        .Factory();

    // A locale's metadata {"$type": "Vesk.Localization.Bridge.IgnoreLocale"} and the start-up selector that reads it.
    types.Register<Bridge::IgnoreLocale>("Vesk.Localization.Bridge.IgnoreLocale")
        .Interface<Engine::IMetadata>()
        .Factory();
    // Created through its startup selector interface; it has no component base, so it is not
    // something to add to a scene object.
    types.Register<Bridge::FilteredSystemLocaleSelector>("Vesk.Localization.Bridge.FilteredSystemLocaleSelector")
        .Interface<Engine::IStartupLocaleSelector>()
        .Factory();

    // An asset of its own rather than a scene component, hence ScriptableObject as the base.
    types.Register<Fonts::LocalizedFontDefinition>("Vesk.Localization.Fonts.LocalizedFontDefinition")
        .Base<Engine::ScriptableObject>()
        .Factory();
    Reading<Fonts::LocalizeFont, Engine::MonoBehaviour>(types, "Vesk.Localization.Fonts.LocalizeFont");
    Plain<Fonts::DontLocalizeFont, Engine::MonoBehaviour>(types, "Vesk.Localization.Fonts.DontLocalizeFont");

    Reading<LanguageDisplay, Engine::MonoBehaviour>(types, "Vesk.Localization.LanguageDisplay");
    // Its base is the component on the line above, not MonoBehaviour, so that line has to stay
    // ahead of this one.
    Plain<LanguageButton, LanguageDisplay>(types, "Vesk.Localization.LanguageButton");
    Reading<CurrentLanguageDisplay, Engine::MonoBehaviour>(types, "Vesk.Localization.CurrentLanguageDisplay");
    Reading<LanguageButtonsConstructor, Engine::MonoBehaviour>(types, "Vesk.Localization.LanguageButtonsConstructor");
    Plain<RichVariableParameterApplier, View::AViewBehaviour>(types, "Vesk.Localization.RichVariableParameterApplier");
}

void RegisterNotificationIconTypes(Engine::TypeRegistry& types)
{
    using namespace NotificationIcons;
    const std::string prefix = "Vesk.NotificationIcons.";
    // Registered as an interface, with neither base nor factory. Two unlike types implement it:
    // GlobalNotificationHolder, an asset, and DynamicNotificationHolder, a scene component.
    types.Register<INotificationHolder>(prefix + "INotificationHolder").AsInterface();
    types.Register<GlobalNotificationHolder>(prefix + "GlobalNotificationHolder")
        .Base<Engine::ScriptableObject>()
        .Interface<INotificationHolder>()
        .Factory();
    // Written out because it declares two interfaces, while Reading adds only the field reader.
    types.Register<DynamicNotificationHolder>(prefix + "DynamicNotificationHolder")
        .Base<Engine::MonoBehaviour>()
        .Interface<INotificationHolder>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    Reading<NotificationIconsManager, Engine::MonoBehaviour>(types, prefix + "NotificationIconsManager");
    // Builds on ParentViewBehaviour, unlike the modifier on the next line, which has
    // AViewBehaviour as its base.
    Plain<NotificationIconDisplay, View::ParentViewBehaviour>(types, prefix + "NotificationIconDisplay");
    Plain<NotificationModifierViewBehaviour, View::AViewBehaviour>(types, prefix + "NotificationModifierViewBehaviour");
    // Declares the field reader for the setters built on it, which is why
    // NotificationEnabledSetter below can be registered with Plain.
    types.Register<ANotificationSetter>(prefix + "ANotificationSetter")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    Plain<NotificationEnabledSetter, ANotificationSetter>(types, prefix + "NotificationEnabledSetter");
    Plain<EnabledSignalDispatcher, Engine::MonoBehaviour>(types, prefix + "EnabledSignalDispatcher");
}

void RegisterRenderTypes(Engine::TypeRegistry& types)
{
    // Render holds View and UI namespaces of its own, so the types are spelled out from Render. A
    // using directive for it would bring in a second View to compete with the one that holds
    // AViewBehaviour.
    Reading<Render::MeshMerge::MeshMerger, Engine::MonoBehaviour>(types, "Vesk.Render.MeshMerge.MeshMerger");
    Plain<Render::BoundsProvider, Engine::MonoBehaviour>(types, "Vesk.Render.BoundsProvider");
    Plain<Render::Prerendering::ObjectPrerenderDisabler, Engine::MonoBehaviour>(
        types, "Vesk.Render.Prerendering.ObjectPrerenderDisabler");
    Plain<Render::View::LiveOffscreenRenderer, View::AViewBehaviour>(types, "Vesk.Render.View.LiveOffscreenRenderer");
    // The only type here based on UIBehaviour instead of MonoBehaviour or a view.
    Reading<Render::UI::ColorizeShader::UIColorizedEffect, Engine::UIBehaviour>(
        types, "Vesk.Render.UI.ColorizeShader.UIColorizedEffect");
    const std::string paint = "Vesk.Render.UI.PaintAnims.";
    // Cannot be created itself; PaintAnim and LinkedPaintAnim are the concrete kinds. No field
    // reader is declared on it or on them.
    types.Register<Render::UI::PaintAnims::BasePaintAnim>(paint + "BasePaintAnim")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    Plain<Render::UI::PaintAnims::PaintAnim, Render::UI::PaintAnims::BasePaintAnim>(types, paint + "PaintAnim");
    Plain<Render::UI::PaintAnims::LinkedPaintAnim, Render::UI::PaintAnims::BasePaintAnim>(types,
                                                                                          paint + "LinkedPaintAnim");
    // Shares the name prefix of the animations but not their base: it is a plain component.
    Plain<Render::UI::PaintAnims::PaintMaterialsManager, Engine::MonoBehaviour>(types, paint + "PaintMaterialsManager");
}
} // namespace

void RegisterPresentationTypes(Engine::TypeRegistry& types)
{
    // No group takes a base or interface from another group here, so only the order within each
    // one matters. Bases such as AViewBehaviour and MonoBehaviour are not registered by this
    // function.
    RegisterLocalizationTypes(types);
    RegisterNotificationIconTypes(types);
    Plain<DynamicSprites::DynamicSpriteDisplay, View::AViewBehaviour>(types,
                                                                      "Vesk.DynamicSprites.DynamicSpriteDisplay");
    RegisterRenderTypes(types);
}

} // namespace Vesk::Presentation
