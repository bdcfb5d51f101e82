/*
 * Keeps older versions of a stored text beside it under derived names. BackUp derives the name,
 * reads the current text and hands it to Keep, which looks for an equal copy and a free name
 * before it writes. Storage is reached only through IPlace, whose errors pass to the caller.
 */
#include "data/persistence/BackupCopies.h"

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "platform/text/Utf8.h"

namespace Vesk::Saving::PersistenceProviders::BackupCopies
{

bool TryGetBackupName(std::string_view name, std::string& backupName)
{
    backupName.clear();
    // For "dir/save.dat" the file part is "save.dat", 8 characters long, so "dir/" + "save" +
    // ".bkp" results.
    const size_t slash = name.rfind('/');
    const std::string_view fileName = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const size_t length = Engine::Utf8Length(fileName);
    if (length < 4)
        return false;
    backupName = std::string(name.substr(0, name.size() - fileName.size())) +
                 Engine::Utf8Substring(fileName, 0, length - 4) + ".bkp";
    return true;
}

std::string LaterCopyName(std::string_view backupName, int index) { return fmt::format("{}.{}", backupName, index); }

std::string Keep(IPlace& place, const std::string& backupName, std::string_view text)
{
    std::string kept;
    if (!place.TryRead(backupName, kept))
    {
        place.Write(backupName, text);
        return backupName;
    }
    // An equal copy ends the search, so backing up unchanged text again uses no further name.
    if (kept == text)
        return {};
    for (int index = 1; index <= MAX_LATER_COPIES; ++index)
    {
        const std::string name = LaterCopyName(backupName, index);
        if (!place.TryRead(name, kept))
        {
            place.Write(name, text);
            return name;
        }
        if (kept == text)
            return {};
    }
    // Each move replaces the older copy below it, so the oldest gives way without a moment of fewer copies.
    for (int index = 2; index <= MAX_LATER_COPIES; ++index)
        place.Move(LaterCopyName(backupName, index), LaterCopyName(backupName, index - 1));
    // After the moves .2 to .1, .3 to .2 and .4 to .3, this name is free. The first backup is
    // never replaced.
    const std::string newest = LaterCopyName(backupName, MAX_LATER_COPIES);
    place.Write(newest, text);
    return newest;
}

std::string BackUp(IPlace& place, const std::string& name, const std::string& header)
{
    std::string backupName;
    if (!TryGetBackupName(name, backupName))
    {
        VDEBUG_LOG_ERROR(header + "Cannot make a backup: the name is shorter than 4 characters");
        return {};
    }
    std::string text;
    if (!place.TryRead(name, text))
        return {};
    return Keep(place, backupName, text);
}

} // namespace Vesk::Saving::PersistenceProviders::BackupCopies
