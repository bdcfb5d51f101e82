#pragma once

#include "platform/assets/ScriptableObject.h"

namespace Vesk::DataStructures::ScriptableIDs
{

/// An authored asset that serves as an identifier by its own identity: two identifiers are the same when they are
/// the same asset.
class ScriptableID : public Engine::ScriptableObject
{
};

} // namespace Vesk::DataStructures::ScriptableIDs
