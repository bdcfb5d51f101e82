#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::SequenceActions
{

/// Registers the sequence action interfaces and bases, the sequence actions and the global sequencer.
void RegisterSequenceTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::SequenceActions
