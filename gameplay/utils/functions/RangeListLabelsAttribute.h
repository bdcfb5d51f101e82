/*
 * Carries the four editor labels of a range-list field, set on construction and read through
 * getters that return references into the object. The shorter constructors leave the labels they
 * do not take at the defaults given with the fields.
 */
#pragma once

#include <string>
#include <utility>

namespace Cogfront
{

/// The editor's labels of a range-list field; the running game reads none of them.
class RangeListLabelsAttribute
{
public:
    // Explicit, so that a lone string does not silently turn into an attribute.
    explicit RangeListLabelsAttribute(std::string labelGroup) : _labelGroup(std::move(labelGroup)) {}
    RangeListLabelsAttribute(std::string labelGroup, std::string labelValue)
        : _labelGroup(std::move(labelGroup)), _labelValue(std::move(labelValue))
    {
    }
    RangeListLabelsAttribute(std::string labelGroup, std::string labelValue, std::string labelFrom, std::string labelTo)
        : _labelGroup(std::move(labelGroup)), _labelValue(std::move(labelValue)), _labelFrom(std::move(labelFrom)),
          _labelTo(std::move(labelTo))
    {
    }

    const std::string& LabelGroup() const { return _labelGroup; }
    const std::string& LabelValue() const { return _labelValue; }
    const std::string& LabelFrom() const { return _labelFrom; }
    const std::string& LabelTo() const { return _labelTo; }

private:
    // Has no default because every constructor takes it.
    std::string _labelGroup;
    std::string _labelValue = "Value";
    std::string _labelFrom = "From";
    std::string _labelTo = "To";
};

} // namespace Cogfront
