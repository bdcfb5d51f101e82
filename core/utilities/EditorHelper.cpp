/*
 * Derives the editor and play-mode answers from two engine flags, which are read anew on each
 * call, so no state is kept here.
 */
#include "core/utilities/EditorHelper.h"

#include "platform/runtime/Application.h"

namespace Vesk::Core::Utils
{

bool EditorHelper::IsEditor() { return Engine::Application::isEditor(); }

bool EditorHelper::IsEditorEditMode() { return IsEditor() && !Engine::Application::isPlaying(); }

bool EditorHelper::IsEditorPlayMode() { return IsEditor() && Engine::Application::isPlaying(); }

bool EditorHelper::IsExitingPlayMode() { return !Engine::Application::isPlaying(); }

} // namespace Vesk::Core::Utils
