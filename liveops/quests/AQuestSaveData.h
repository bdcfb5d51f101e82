#pragma once

#include <utility>

#include "data/serialization/JsonDescription.h"

namespace Vesk::QuestSystem
{

/// The saved progress of one quest; concrete quest kinds derive their own.
class AQuestSaveData
{
public:
    virtual ~AQuestSaveData() = default;
};

/// Saved progress that is one value (for example a count of defeated enemies).
template <class T> class PrimitiveQuestSaveData : public AQuestSaveData
{
public:
    const T& CurrentValue() const { return _CurrentValue; }
    void SetCurrentValue(T value) { _CurrentValue = std::move(value); }

    /// Saved as "val".
    static void DescribeJson(Serialization::JsonDescription<PrimitiveQuestSaveData>& json)
    {
        json.Member("val", &PrimitiveQuestSaveData::_CurrentValue);
    }

private:
    T _CurrentValue{};
};

} // namespace Vesk::QuestSystem
