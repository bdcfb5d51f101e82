#pragma once

// The framework's framed and collapsible inspector groups, on top of the inspector package's groups.

#include "platform/math/Color.h"

#include <optional>
#include <string>

namespace Vesk::External::InspectorExtensions
{

/// Where a group's label sits.
enum class ContentAlignment
{
    Left = 0,
    Center = 1,
    Right = 2,
};

/// The inspector package's named group: members of one group name are drawn together, in order.
class PropertyGroupAttribute
{
public:
    PropertyGroupAttribute(std::string groupId, float order) : GroupID(std::move(groupId)), Order(order) {}
    virtual ~PropertyGroupAttribute() = default;

    /// The group's path.
    std::string GroupID;
    /// The group's place among its siblings.
    float Order;
};

/// The settings both framework groups share.
class AEnhancedGroupSettings
{
public:
    /// A member that switches the group on.
    std::string UseIf;
    /// Space above the group.
    float SpaceBefore = 0.0f;
    /// Space below the group.
    float SpaceAfter = 0.0f;
    /// The colour used when no colour member is named.
    std::optional<Engine::Color> DefaultColor;
    /// A member that gives the colour.
    const std::string& Color() const { return _color; }
    /// Names the colour member; the group then defines a colour.
    void SetColor(std::string member)
    {
        _color = std::move(member);
        HasColorDefined = true;
    }
    /// True once a colour (member or constructor colour) is set.
    bool HasColorDefined = false;

protected:
    // Copies the colour of whichever of the two defines one (the other's wins when both do) to both, and the larger
    // spaces to both.
    static void CombineShared(AEnhancedGroupSettings& self, AEnhancedGroupSettings& other);

private:
    std::string _color;
};

/// A framed group.
class EnhancedBoxGroupAttribute final : public PropertyGroupAttribute, public AEnhancedGroupSettings
{
public:
    EnhancedBoxGroupAttribute(std::string group, bool showLabel = true, bool centerLabel = false, float order = 0.0f)
        : PropertyGroupAttribute(std::move(group), order), ShowLabel(showLabel), CenterLabel(centerLabel)
    {
    }
    /// A group with a default colour.
    EnhancedBoxGroupAttribute(std::string group, float r, float g, float b, float a = 1.0f)
        : PropertyGroupAttribute(std::move(group), 0.0f)
    {
        DefaultColor = Engine::Color(r, g, b, a);
        HasColorDefined = true;
    }

    /// Whether the label shows.
    bool ShowLabel = true;
    /// Whether the label is centred.
    bool CenterLabel = false;
    /// Where the label sits.
    ContentAlignment Alignment = ContentAlignment::Left;

    /// Merges the settings of another declaration of the same group.
    void CombineValuesWith(PropertyGroupAttribute& other);
};

/// A collapsible group.
class EnhancedFoldoutGroupAttribute final : public PropertyGroupAttribute, public AEnhancedGroupSettings
{
public:
    /// The group "_DefaultFoldoutGroup".
    EnhancedFoldoutGroupAttribute() : EnhancedFoldoutGroupAttribute("_DefaultFoldoutGroup") {}
    explicit EnhancedFoldoutGroupAttribute(std::string group, float order = 0.0f)
        : PropertyGroupAttribute(std::move(group), order)
    {
    }
    EnhancedFoldoutGroupAttribute(std::string group, bool expanded, float order = 0.0f)
        : PropertyGroupAttribute(std::move(group), order), Expanded(expanded)
    {
    }
    /// A group with a default colour.
    EnhancedFoldoutGroupAttribute(std::string group, float r, float g, float b, float a = 1.0f)
        : PropertyGroupAttribute(std::move(group), 0.0f)
    {
        DefaultColor = Engine::Color(r, g, b, a);
        HasColorDefined = true;
    }

    /// The expanded state this declaration sets, if any.
    std::optional<bool> Expanded;
    /// Whether the title is bold.
    bool Bold = false;

    /// Merges the settings of another declaration of the same group.
    void CombineValuesWith(PropertyGroupAttribute& other);
};

} // namespace Vesk::External::InspectorExtensions
