#pragma once

namespace Vesk::Core::Utils
{

/// Whether the program runs inside the engine's editor, and in which mode.
class EditorHelper
{
public:
    /// True inside the engine's editor; false in a built game.
    static bool IsEditor();
    /// Inside the editor and the game is not playing.
    static bool IsEditorEditMode();
    /// Inside the editor and the game is playing.
    static bool IsEditorPlayMode();
    /// The game is not playing (in or out of the editor).
    static bool IsExitingPlayMode();
};

} // namespace Vesk::Core::Utils
