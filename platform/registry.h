#pragma once
// A typed key/value store that stands in for the system registry. Two
// hives: the user's (read and written, $XDG_CONFIG_HOME/flexoro/registry.reg)
// and the machine's (read only, /etc/xdg/flexoro/registry.reg). Key and
// value names are compared without regard to case and keep their spelling.
// Values are strings, binary (exact byte count) or 32-bit integers; a value
// of another type than the one asked for reads as missing. The file is
// REGEDIT4-style text, written whole through a temporary file and a rename.
#include "platform/textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

enum class RegRoot { CurrentUser, LocalMachine };

// The keys under which the program keeps its options, and the one of its
// UI language. A user's store file is the program's own when it is blank,
// starts with the store's first line, or holds a key line of one of these
// keys or one under it; any other file (one of another kind in its place) is kept
// beside it, unchanged, as "registry.reg.unreadable", and named before the
// defaults are written.
inline constexpr char RegistryProgramKey[] = "Software\\Flexoro";
inline constexpr char RegistryUiLanguageKey[] = "Software\\Borland\\Locales";
enum class RegType { None, String, Binary, Integer };

// Where the hives live; tests point them at temporary files.
QString registryFilePath(RegRoot root);
void setRegistryFilePath(RegRoot root, const QString& path);
// Drops the in-memory copies so the next access reads the files again.
void resetRegistryCache();

// While one of these lives, the user's store is not written when a key is
// closed; it is written once, whole, when the last of them ends (if
// anything changed). Reading many keys at start costs one write instead of
// one per key. A failed write is reported as any other.
// InBackground (given to the outermost batch): that write runs on the
// background saver (backgroundsave.h), so the main thread does not wait for
// the disk; whoever reads or writes the file next waits for it, and a
// failure is reported from the main thread afterwards.
enum class RegistryWriteMode { Now, InBackground };
class RegistryWriteBatch {
public:
    explicit RegistryWriteBatch(RegistryWriteMode mode = RegistryWriteMode::Now);
    ~RegistryWriteBatch();
    RegistryWriteBatch(const RegistryWriteBatch&) = delete;
    RegistryWriteBatch& operator=(const RegistryWriteBatch&) = delete;
    // Ends the batch now: false when its write of the store failed (inside
    // another batch nothing is written yet, and a write in the background is
    // handed on: true). The system's reason then in error().
    bool finish();
    QString error() const { return m_error; }

private:
    bool m_finished = false;
    bool m_saved = true;
    QString m_error;
};
// How often the user's store file has been written whole in this run.
int registryFileWrites();
// Whether the user's store holds values in memory that its file lacks (its
// last write failed, a full disk say): they are lost when the program ends
// unless a write succeeds before. why gets the failure.
bool registryChangesUnsaved(FileResult* why = nullptr);
// Writes the user's store again now when it holds such values; true when
// it held none or they are written (a failure is reported as any other).
bool retryRegistrySave();

// Why the user's store file could not be read: a folder, a FIFO, a file
// over the size limit, no right to read it. ok() when it was read or is not
// there.
FileResult registryReadFailure();

// Why the user's store cannot be written, in the UI language (the folder
// cannot be made or written, the file is read-only or could not be read);
// empty when it can.
QString registryWriteProblem();

class TRegistry {
public:
    explicit TRegistry(RegRoot root = RegRoot::CurrentUser);
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Opens a key (backslash-separated path); with canCreate the key and its
    // parents are made. Opening for writing fails only for a store that is
    // never written (the machine's, or a file that could not be read). A
    // store whose file or folder takes no write (no right to write, a full
    // disk, a folder that cannot be made) keeps the values written in memory;
    // its write fails, is reported with the reason, and is tried again at
    // the close (registryChangesUnsaved).
    bool OpenKey(const QString& key, bool canCreate);
    bool OpenKeyReadOnly(const QString& key);
    // Closes the key, writing the hive if anything changed; false when that write failed.
    bool CloseKey();
    bool KeyExists(const QString& key) const;
    bool DeleteKey(const QString& key);
    QString CurrentPath() const { return m_key; }

    bool ValueExists(const QString& name) const;
    RegType GetDataType(const QString& name) const;
    QStringList GetValueNames() const;
    QStringList GetKeyNames() const;
    bool DeleteValue(const QString& name);

    std::optional<QString> readString(const QString& name) const;
    std::optional<int> readInteger(const QString& name) const;
    std::optional<QByteArray> readBinary(const QString& name) const;
    // Reads at most size bytes into buffer; returns the count read, or -1
    // when there is no binary value of that name.
    int ReadBinaryData(const QString& name, void* buffer, int size) const;

    bool WriteString(const QString& name, const QString& value);
    bool WriteInteger(const QString& name, int value);
    bool WriteBinaryData(const QString& name, const QByteArray& value);

    // The result of the last write of the hive to its file.
    bool lastSaveFailed() const { return m_saveFailed; }
    QString lastSaveError() const { return m_saveError; }

private:
    RegRoot m_root;
    QString m_key;
    bool m_open = false;
    bool m_writable = false;
    bool m_dirty = false;
    bool m_saveFailed = false;
    QString m_saveError;
};
