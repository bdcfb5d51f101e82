#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::QuestSystem
{

/// Registers the quest definitions, instances and generate strategies.
void RegisterQuestTypes(Engine::TypeRegistry& types);

} // namespace Vesk::QuestSystem
