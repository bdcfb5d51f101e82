#pragma once

// Backup names and copies of a stored text, shared by the file and the preference providers.

#include <string>
#include <string_view>

namespace Vesk::Saving::PersistenceProviders::BackupCopies
{

/// How many copies are kept beside the first backup; the oldest of them gives way to a new one.
inline constexpr int MAX_LATER_COPIES = 4;

/// Where copies are kept: files beside a file, or keys beside a key.
class IPlace
{
public:
    virtual ~IPlace() = default;
    /// The text kept under name; false when there is none.
    virtual bool TryRead(const std::string& name, std::string& text) = 0;
    /// Keeps text under name, replacing what was there.
    virtual void Write(const std::string& name, std::string_view text) = 0;
    /// Moves what is under from to to, replacing what was there.
    virtual void Move(const std::string& from, const std::string& to) = 0;
};

/// name without its last 4 characters, followed by ".bkp" ("save.dat" gives "save.bkp"). False with an empty
/// name when the part after the last '/' is shorter than 4 characters, so the backup cannot land elsewhere.
bool TryGetBackupName(std::string_view name, std::string& backupName);

/// The name of a later copy: backupName + "." + index (1 to MAX_LATER_COPIES). It ends in a digit, so it is
/// never the first backup of another save.
std::string LaterCopyName(std::string_view backupName, int index);

/// Keeps text as the first backup when there is none, else under the first free later name when no kept copy
/// holds the same text; when every later name is taken they move down one (the oldest goes) and text takes the
/// last. Answers the name written, or an empty text when a copy of text was already kept.
std::string Keep(IPlace& place, const std::string& backupName, std::string_view text);

/// Keeps the text stored under name, read through place, as Keep does under name's backup name. Answers the name
/// written, or an empty text when nothing was: nothing stored, a copy already kept, or a name too short for a
/// backup name (logged as an error after header).
std::string BackUp(IPlace& place, const std::string& name, const std::string& header);

} // namespace Vesk::Saving::PersistenceProviders::BackupCopies
