#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct PrefsOpenFailure;

// Typed key/values in one SQLite file. Every set is its own autocommit upsert in WAL mode, so a
// value whose set has returned survives a crash of the process. Reads come from an in-memory copy
// that only changes after the file accepted the change, so it never shows what was not stored.
// One store per file: a second writer on the same file would not be seen by this copy.
//
// A store that is not open (never opened, closed, or its file unusable) logs one warning and keeps
// values in an in-memory database, so callers never have to check.
class PrefsStore {
public:
    PrefsStore();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens (creating it and its folder if missing) the store file. A file that opens but fails its
    // quick check or is no database is renamed to "<path>.corrupt-<unix time>" and a fresh store
    // starts. A file that cannot be opened or written (permissions, a read-only file or folder) is
    // never touched: it is read if it can be, and changes are then kept in memory only (see
    // IsUnsaved). Returns false only when no file could be read; values then live in memory.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return db_ != nullptr && !inMemory_; }
    const std::string& Path() const { return path_; }
    // A file store was asked for, but changes cannot reach it: they live in memory for this run.
    bool IsUnsaved() const { return unsaved_; }

    // Getters return the caller's default when the key is absent or holds another type.
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0);
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.f);
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every change is already written through; kept for callers that flush at save points.
    void Save() {}

    // Sets between Begin and Commit reach the file together or not at all: a crash or a failed
    // commit leaves every one of them unwritten. A nested pair is a savepoint inside the outermost:
    // its Commit keeps its sets for the outer one to write, its Rollback takes back only its own.
    // A failed write inside abandons the whole group. After a rollback the copy is read again.
    bool Begin();
    bool Commit();
    void Rollback();
    bool InBatch() const { return batchDepth_ > 0; }

    // The open connection, for diagnostics and tests that need to bend the file's limits.
    sqlite3* Handle() const { return db_; }

private:
    using Value = std::variant<int, float, std::string>;

    struct StatementDeleter {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    bool OpenFile(const std::string& path, PrefsOpenFailure& failure);
    bool OpenReadOnlyCopy(const std::string& path, PrefsOpenFailure& failure);
    bool OpenPrivateCopy(const std::string& path, PrefsOpenFailure& failure);
    void NoteWriteSucceeded();
    bool ProbeWrite(PrefsOpenFailure& failure);
    void MarkUnsaved(std::string_view reason);
    bool Prepare(PrefsOpenFailure& failure);
    bool LoadAll(PrefsOpenFailure& failure);
    void OpenInMemory();
    void EnsureOpen();
    void Write(std::string_view key, Value value);
    void Reload(std::string_view key);
    void ReportWriteFailure(std::string_view what, int rc);
    // After a write the file refused for good: true once changes are switched to memory.
    bool KeepUnsaved(int rc);
    void ReloadAll();
    const Value* Find(std::string_view key);

    sqlite3* db_ = nullptr;
    bool inMemory_ = false;
    bool warnedClosed_ = false;
    bool unsaved_ = false;
    std::string path_;
    int failingCause_ = 0;  // the primary code of the write failure last reported, 0 while writes succeed
    int failuresUnsaid_ = 0;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
    Statement selectOne_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
};

}  // namespace engine
