#pragma once

#include <limits>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// Base of the elements of a range list: each closes a range at its upper bound "_RangeTo"; the lower bound is the
/// previous element's (the first element's range is open below).
class ARangeListElement : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// The upper bound of the element's range (positive infinity unless authored).
    float RangeTo() const { return m_RangeTo; }
    void SetRangeTo(float rangeTo) { m_RangeTo = rangeTo; }

    /// The editor's labels of the element; nothing looks them up.
    const std::string& LabelGroup() const { return _labelGroup; }
    void SetLabelGroup(std::string label) { _labelGroup = std::move(label); }
    const std::string& LabelValue() const { return _labelValue; }
    void SetLabelValue(std::string label) { _labelValue = std::move(label); }
    const std::string& LabelFrom() const { return _labelFrom; }
    void SetLabelFrom(std::string label) { _labelFrom = std::move(label); }
    const std::string& LabelTo() const { return _labelTo; }
    void SetLabelTo(std::string label) { _labelTo = std::move(label); }

    /// Reads "_RangeTo"; a derived element reads its own fields after calling this.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ARangeListElement() = default;

private:
    float m_RangeTo = std::numeric_limits<float>::infinity();
    std::string _labelGroup = "Range";
    std::string _labelValue = "Value";
    std::string _labelFrom = "From";
    std::string _labelTo = "To";
};

} // namespace Cogfront
