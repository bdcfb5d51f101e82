#pragma once

// The framework's inspector annotations for single members: plain settings for the editor's drawers. Only
// `DisableEnumFlagsDrawerAttribute` is kept in game builds; the running game reads none of them.

#include "core/addressables/EditorIconsBundle.h"
#include "platform/math/Color.h"

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Vesk::External::InspectorExtensions
{

/// A coloured bar beside or above the member (repeatable, not on list elements).
struct ColoredRectAttribute
{
    enum class DisplayMode
    {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
    };
    ColoredRectAttribute(float r, float g, float b, float a) : Color(r, g, b, a) {}
    explicit ColoredRectAttribute(Engine::Color color) : Color(color) {}
    explicit ColoredRectAttribute(std::string getColor) : GetColor(std::move(getColor)) {}

    Engine::Color Color;
    std::string GetColor;
    DisplayMode Mode = DisplayMode::Top;
    float Width = 0.0f;
    float Height = 0.0f;
    float SpaceBefore = 0.0f;
    float SpaceAfter = 0.0f;
};

/// A flags enumeration drawn as a plain enumeration (kept in every build).
struct DisableEnumFlagsDrawerAttribute
{
};

/// The background tint of the member.
struct GUIBackgroundColorAttribute
{
    GUIBackgroundColorAttribute(float r, float g, float b, float a = 1.0f) : Color(r, g, b, a) {}
    explicit GUIBackgroundColorAttribute(std::string getColor) : GetColor(std::move(getColor)) {}

    Engine::Color Color;
    std::string GetColor;
};

/// A custom label with an icon (not on list elements).
struct EnhancedLabelTextAttribute
{
    explicit EnhancedLabelTextAttribute(std::string text, bool nicifyText = false)
        : Text(std::move(text)), NicifyText(nicifyText)
    {
    }
    std::string Text;
    bool NicifyText = false;
    std::string Texture;
};

/// A label with an icon (not on list elements).
struct IconLabelTextAttribute
{
    enum class EditorIconTextureType
    {
        Raw = 0,
        Inactive = 1,
        Active = 2,
        Highlighted = 3,
    };
    std::optional<std::string> Text;
    bool NicifyText = false;
    EditorIconsBundle Bundle = EditorIconsBundle::Builtin;
    std::string IconName;
    bool HideText = false;
    EditorIconTextureType Type = EditorIconTextureType::Active;
};

/// A method drawn as an icon button.
struct IconButtonAttribute
{
    IconButtonAttribute(EditorIconsBundle bundle, std::string iconName) : Bundle(bundle), IconName(std::move(iconName))
    {
    }
    /// A button with a label.
    IconButtonAttribute(std::string label, EditorIconsBundle bundle, std::string iconName)
        : Bundle(bundle), IconName(std::move(iconName)), Label(std::move(label)), DrawAsButton(true)
    {
    }
    /// An icon of the icon font, stored by its enumeration name.
    explicit IconButtonAttribute(const FontAwesomeIcon& icon)
        : Bundle(EditorIconsBundle::FontAwesome), IconName(icon.Name)
    {
    }

    std::optional<EditorIconsBundle> Bundle;
    std::string IconName;
    std::string Tooltip;
    bool ShowLabel = true;
    std::string Label;
    bool DrawAsButton = false;
    std::optional<float> Size;
};

/// An icon button beside the member (repeatable).
struct InlineIconButtonAttribute
{
    EditorIconsBundle Bundle = EditorIconsBundle::Builtin;
    std::string IconName;
    std::string Action;
    std::string Tooltip;
    std::string ShowIf;
    bool GUIAlwaysEnabled = false;
};

/// The class's icon in the editor (on classes).
struct ScriptIconAttribute
{
    ScriptIconAttribute(EditorIconsBundle bundle, std::string iconName, bool inherit = false)
        : Bundle(bundle), IconName(std::move(iconName)), Inherit(inherit)
    {
    }
    /// A prefixed icon name, split by `EditorIconsUtils::TryMatchPrefix` (kept whole when no prefix fits).
    explicit ScriptIconAttribute(const std::string& iconName, bool inherit = false);

    EditorIconsBundle Bundle = EditorIconsBundle::Builtin;
    std::string IconName;
    bool Inherit = false;
};

/// The inspector repaints continuously.
struct KeepRefreshingAttribute
{
    bool UpdateInEditorMode = true;
    bool UpdateInPlayMode = true;
};

/// A slider with a logarithmic scale around a centre.
struct LogRangeAttribute
{
    LogRangeAttribute(float min, float center, float max) : Min(min), Center(center), Max(max) {}
    LogRangeAttribute(std::string minGetter, std::string centerGetter, std::string maxGetter)
        : MinGetter(std::move(minGetter)), CenterGetter(std::move(centerGetter)), MaxGetter(std::move(maxGetter))
    {
    }
    float Min = 0.0f;
    float Center = 0.0f;
    float Max = 0.0f;
    std::string MinGetter;
    std::string CenterGetter;
    std::string MaxGetter;
};

/// A method called when the scene view draws.
struct OnSceneGUIAttribute
{
};
/// A text drawn masked.
struct PasswordFieldAttribute
{
};
/// A label rendered with rich text.
struct RichTextLabelAttribute
{
};
/// A link with an open button.
struct ShowOpenURLAttribute
{
};
/// A sorting-layer picker.
struct SortingLayerAttribute
{
};
/// A layer picker.
struct LayerAttribute
{
};

/// A value shown as its text.
struct ShowAsStringAttribute
{
    bool Overflow = true;
    bool Nicify = false;
    bool RichText = false;
    bool Bold = false;
};

/// A reference that must be set when the condition holds (or equals `Value`).
struct RequiredIfAttribute
{
    enum class InfoMessageType
    {
        None = 0,
        Info = 1,
        Warning = 2,
        Error = 3,
    };
    explicit RequiredIfAttribute(std::string condition) : Condition(std::move(condition)) {}
    std::string Condition;
    std::optional<std::string> Value;
    std::string Message;
    InfoMessageType MessageType = InfoMessageType::Error;
};

/// A string holding a scene path or name.
struct SceneReferenceAttribute
{
    enum class SceneReferenceType
    {
        Path = 0,
        Name = 1,
    };
    SceneReferenceType ReferenceType = SceneReferenceType::Path;
    bool OnlyBuildScenes = false;
};

/// A reference field with a button that creates a new asset.
struct ShowCreateNewAttribute
{
    std::optional<std::type_index> OverrideType;
    std::string GetOverrideTypeFunc;
    std::string DefaultPath;
    std::string ShowIf;
    std::string OnCreatedNew;
    std::string OverrideDefaultName;
};

/// A component field with a button that finds the component.
struct ShowGetComponentAttribute
{
    /// Where to look (flags).
    enum class GetComponentTargetPlace
    {
        Local = 1,
        Children = 2,
        Parent = 4,
        Anywhere = 8,
    };
    GetComponentTargetPlace TargetPlace = GetComponentTargetPlace::Local;
};

/// A path with a button that opens it in the file browser.
struct ShowOpenInExplorerAttribute
{
    bool IsAbsolutePath = true;
};

/// A member checked by a method (repeatable, not on list elements).
struct EnhancedValidateAttribute
{
    explicit EnhancedValidateAttribute(std::string validationMethod) : ValidationMethod(std::move(validationMethod)) {}
    std::string ValidationMethod;
    bool IncludeChildren = true;
    bool ContinuousValidationCheck = false;
};

/// The settings both field-type filters share.
struct AFieldsOfTypeAttribute
{
    std::vector<std::type_index> FieldTypes;
    bool IncludeChildTypes = false;
};

/// The member shown only when the containing field has one of these types.
struct ShowInFieldsOfTypeAttribute : AFieldsOfTypeAttribute
{
};

/// The member hidden when the containing field has one of these types.
struct HideInFieldsOfTypeAttribute : AFieldsOfTypeAttribute
{
};

} // namespace Vesk::External::InspectorExtensions
