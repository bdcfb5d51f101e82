#pragma once

#include <cstdint>

#include "data/saving/savetree/APersistentSaveNode.h"
#include "data/serialization/JsonDescriptionFwd.h"

namespace Cogfront
{

class AUnitDefinition;

/// A unit kind the player owns and its level (0: locked), saved as "Definition" (its saved identifier) and "Level".
/// Enemies get a transient one of level 1.
class UnitInstance : public Vesk::Saving::SaveTree::APersistentSaveNode
{
public:
    UnitInstance() = default;
    /// Stores both and marks the node dirty for the end of the frame.
    UnitInstance(Engine::Ptr<AUnitDefinition> definition, int32_t level);

    int32_t Level() const { return _level; }
    /// Stores the level and marks the node dirty for the end of the frame.
    void SetLevel(int32_t level);
    const Engine::Ptr<AUnitDefinition>& Definition() const { return _definition; }

    static void DescribeJson(Vesk::Serialization::JsonDescription<UnitInstance>& json);

private:
    int32_t _level = 0;
    Engine::Ptr<AUnitDefinition> _definition;
};

/// A saved level alone.
class UnitSaveData : public Vesk::Saving::SaveTree::APersistentSaveNode
{
public:
    int32_t Level() const { return _level; }
    /// Stores the level and marks the node dirty for the end of the frame.
    void SetLevel(int32_t level);

    static void DescribeJson(Vesk::Serialization::JsonDescription<UnitSaveData>& json);

private:
    int32_t _level = 0;
};

} // namespace Cogfront
