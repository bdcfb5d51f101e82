#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

#include "data/persistence/IPersistenceProvider.h"
#include "platform/object/Object.h"

namespace Vesk::Saving::PersistenceProviders
{

/// One text file on the device, the default back end of every storage. Texts are read as UTF-8 (a byte-order
/// mark decides otherwise) and written as UTF-8 without one, always atomically: a temporary file beside the
/// target is written, flushed and renamed over it, so an interrupted save leaves the old file or the new one.
/// Read, write and delete failures throw IOException.
class FileSystemPersistenceProvider final : public Engine::Object, public IPersistenceProvider
{
public:
    /// A provider of the file at filePath. In keep-open mode one read descriptor of the file stays open between
    /// loads (and follows the file when a save replaces it).
    explicit FileSystemPersistenceProvider(std::string filePath, bool keepFileOpen = false);
    ~FileSystemPersistenceProvider() override;

    /// Whether the keep-open mode is on.
    bool KeepFileOpen() const { return _keepFileOpen; }

    /// Switches the keep-open mode; switching it off closes the open descriptor.
    void SetKeepFileOpen(bool keepFileOpen);

    /// Reads the whole file through a fresh descriptor, also in keep-open mode; false when there is no file.
    bool DirectLoad(std::string& data) override;

    /// Reads the whole file (through the kept descriptor in keep-open mode); false when there is no file.
    bool Load(std::string& data) override;

    /// Creates the file's folders and replaces the file with data atomically.
    void SaveData(std::string_view data) override;

    /// Copies the file's bytes to the backup path (the path without its last 4 characters, then ".bkp") when
    /// there is none yet, logging the warning "Making backup file (<backup path>)"; a later file that differs
    /// from every kept copy goes to "<backup path>.1" to ".4" with the same warning. Nothing without a file.
    void BackupData() override;

    /// Deletes the file; nothing when there is none.
    void DeleteData() override;

    /// Ignored: the provider's own header names its path.
    void SetLogInfo(std::string_view /*logInfo*/) override {}

    /// The full path of the file.
    const std::string& FilePath() const override { return _filePath; }

    /// Changes the path of the file.
    void SetFilePath(std::string filePath) override { _filePath = std::move(filePath); }

    /// Closes the kept descriptor; a second call does nothing.
    void Dispose() override;

    /// The provider's log header: "[FileSystemPersistenceProvider] (<path>) ".
    std::string LogHeader() const;

    /// Deletes the file at filePath; nothing when there is none.
    static void DeleteData(const std::string& filePath);

    /// True when a file is at filePath.
    static bool Exists(const std::string& filePath);

private:
    void CloseCachedFile();
    // The kept descriptor, reopened when it no longer is the file at the path (a save renamed a new one there).
    int CachedFile();

    bool _keepFileOpen;
    int _cachedFile = -1;
    dev_t _cachedDevice = 0;
    ino_t _cachedInode = 0;
    std::string _filePath;
};

} // namespace Vesk::Saving::PersistenceProviders
