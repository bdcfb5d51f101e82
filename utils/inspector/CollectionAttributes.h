#pragma once

// The framework's inspector annotations for lists, dictionaries, tables, dropdowns and object references: plain
// settings for the editor's drawers; the running game reads none of them.

#include "platform/math/Color.h"

#include <algorithm>
#include <optional>
#include <string>
#include <typeindex>

namespace Vesk::External::InspectorExtensions
{

/// The drawer attributes of a dictionary field apply to its keys (on classes).
struct ApplyToDictionaryKeysAttribute
{
};
/// The drawer attributes of a dictionary field apply to its values (on classes).
struct ApplyToDictionaryValuesAttribute
{
};
/// A list drawn without decoration.
struct SimpleListAttribute
{
};
/// List elements not editable.
struct ReadOnlyListElementsAttribute
{
};
/// A list element's chance shown as a share.
struct ListItemChanceAttribute
{
};

/// A list of assets picked from the project.
struct EnhancedAssetListAttribute
{
    std::string AssetNamePrefix;
    std::string CustomFilterMethod;
    std::string LayerNames;
    std::string Path;
    std::string Tags;
    bool AutoPopulate = false;
    bool ShowInlineEditor = false;
};

/// A dictionary drawn as a key-value table.
struct EnhancedDictionaryAttribute
{
    /// The package's dictionary display option.
    enum class DictionaryDisplayOptions
    {
        OneLine = 0,
        Foldout = 1,
        CollapsedFoldout = 2,
        ExpandedFoldout = 3,
    };
    std::string KeyLabel = "Key";
    std::string ValueLabel = "Value";
    float KeyColumnWidth = 130.0f;
    DictionaryDisplayOptions DisplayMode = DictionaryDisplayOptions::OneLine;
    bool IsReadOnly = false;
    std::string OnTitleBarGUI;
    std::string CustomKeyDrawer;
    std::string CustomValueDrawer;
    /// The expanded state, when set.
    std::optional<bool> Expanded;
    bool ExpandedHasValue() const { return Expanded.has_value(); }
};

/// A referenced asset edited inline.
struct EnhancedInlineEditorAttribute
{
    enum class ObjectFieldVisibilityMode
    {
        Shown = 0,
        Hidden = 1,
        ShowIfNull = 2,
    };
    enum class LabelVisibilityMode
    {
        ShowIfObjectFieldVisible = 0,
        Shown = 1,
        Hidden = 2,
    };
    std::optional<bool> Expanded;
    bool HasDefinedExpanded() const { return Expanded.has_value(); }
    float MaxHeight = 0.0f;
    bool HideFrame = false;
    ObjectFieldVisibilityMode ObjectFieldVisibility = ObjectFieldVisibilityMode::Shown;
    LabelVisibilityMode LabelVisibility = LabelVisibilityMode::ShowIfObjectFieldVisible;
    float ContentIndent = 0.0f;
    bool ReadOnlyContent = false;
    std::string Condition;
    std::optional<Engine::Color> DefaultColor;
    std::string Color;
    bool HasColorDefined = false;
};

/// A polymorphic object field with a type picker.
struct EnhancedObjectDrawerAttribute
{
    std::string ElementCondition;
    std::string PreferredTypeGetter;
    bool PreferCurrentType = true;
};

/// An asset field with a preview picture.
struct EnhancedPreviewFieldAttribute
{
    enum class PreviewFieldAlignment
    {
        Right = 0,
        Left = 1,
    };
    float Height = 60.0f;
    PreviewFieldAlignment Alignment = PreviewFieldAlignment::Right;
    bool UseGameObject = true;
};

/// A column of a table list.
struct EnhancedTableColumnAttribute
{
    std::string DisplayName;
    bool Resizable = true;
    /// The width, when set; a fixed width makes the column not resizable.
    std::optional<int> Width;
    std::optional<int> MinWidth;
    std::optional<bool> PreserveWidth;
    void SetWidth(int width)
    {
        Width = width;
        Resizable = false;
    }
};

/// A list drawn as a table.
struct EnhancedTableListAttribute
{
    bool IsReadOnly = false;
    int DefaultMinColumnWidth = 40;
    bool ShowIndexLabels = false;
    bool DrawScrollView = true;
    int MinScrollViewHeight = 350;
    int MaxScrollViewHeight = 0;
    bool AlwaysExpanded = false;
    bool HideToolbar = false;
    int CellPadding = 2;
    std::string CustomAddFunction;
    std::string CustomRemoveFunction;
    bool HideAddButton = false;
    std::string OnTitleBarGUI;
    /// Whether pages show, when set.
    std::optional<bool> ShowPaging;
    bool ShowPagingHasValue() const { return ShowPaging.has_value(); }
    /// Items per page; setting it switches paging on.
    std::optional<int> NumberOfItemsPerPage;
    void SetNumberOfItemsPerPage(int items)
    {
        NumberOfItemsPerPage = items;
        ShowPaging = true;
    }
    /// The smaller of the two scroll-view heights.
    int ScrollViewHeight() const { return std::min(MinScrollViewHeight, MaxScrollViewHeight); }
    /// Sets both scroll-view heights.
    void SetScrollViewHeight(int height) { MinScrollViewHeight = MaxScrollViewHeight = height; }
};

/// A value picked from a dropdown.
struct EnhancedValueDropdownAttribute
{
    enum class DropdownChildrenDisplayType
    {
        ShowChildrenInline = 0,
        ShowChildrenInFoldout = 1,
        HideChildren = 2,
    };
    explicit EnhancedValueDropdownAttribute(std::string valuesGetter, bool appendNextDrawer = false)
        : ValuesGetter(std::move(valuesGetter)), AppendNextDrawer(appendNextDrawer)
    {
    }
    std::string ValuesGetter;
    bool AppendNextDrawer = false;
    int NumberOfItemsBeforeEnablingSearch = 10;
    bool DrawDropdownForListElements = true;
    bool CopyValues = true;
    bool IsUniqueList = false;
    bool DisableListAddButtonBehaviour = false;
    bool ExcludeExistingValuesInList = false;
    bool ExpandAllMenuItems = false;
    bool DisableGUIInAppendedDrawer = false;
    bool DoubleClickToConfirm = false;
    bool FlattenTreeView = false;
    int DropdownWidth = 0;
    int DropdownHeight = 0;
    std::string DropdownTitle;
    bool SortDropdownItems = false;
    bool OnlyChangeValueOnConfirm = false;
    std::string ShowIf;
    std::string IconGetter;
    std::string ValueLabelGetter;
    bool DrawThumbnailIcon = false;
    bool OverrideExistingValues = false;
    std::string OnListEndGUI;
    int ChildrenIndent = 0;
    bool DontReloadOnInit = false;
    DropdownChildrenDisplayType ChildrenDisplayType = DropdownChildrenDisplayType::ShowChildrenInline;
};

/// A field whose object's class can be swapped for another subclass.
struct ExchangeableScriptTypeAttribute
{
    explicit ExchangeableScriptTypeAttribute(std::type_index baseType) : BaseType(baseType) {}
    /// A member giving the base type, or with `isCustomTypesList` the list of types offered.
    explicit ExchangeableScriptTypeAttribute(std::string memberName, bool isCustomTypesList = false,
                                             bool hideDropdownLabel = false)
        : HideDropdownLabel(hideDropdownLabel)
    {
        (isCustomTypesList ? CustomTypesGetter : BaseTypeGetter) = std::move(memberName);
    }
    std::optional<std::type_index> BaseType;
    std::string BaseTypeGetter;
    std::string CustomTypesGetter;
    std::string OnBeforeScriptChanged;
    std::string OnAfterScriptChanged;
    bool HideDropdownLabel = false;
    float Space = 0.0f;
    std::optional<bool> ShowInInlineEditors;
};

/// An index limited to a range (on fields and properties).
struct ListItemRangeIndexAttribute
{
    int Min = 0;
    int Max = 0;
    std::string MinGetter;
    std::string MaxGetter;
};

/// A list whose selected element is reported to a member.
struct ListItemSelectorAttribute
{
    enum class SelectorReloadActionType
    {
        None = 0,
        SelectPrevious = 1,
        SelectPreviousOrFirst = 2,
        SelectFirst = 3,
        Clear = 4,
    };
    explicit ListItemSelectorAttribute(std::string select) : Select(std::move(select)) {}
    std::string Select;
    SelectorReloadActionType OnReloadAction = SelectorReloadActionType::SelectPreviousOrFirst;
    std::string SetSelectedCallbackSetter;
};

} // namespace Vesk::External::InspectorExtensions
