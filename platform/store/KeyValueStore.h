// Small texts by key, kept durably in an SQLite file in the writable folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class AppFolder;

class KeyValueStore {
public:
    static constexpr std::string_view kDefaultFileName = "settings.db";

    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (creating when absent) the database file. A file that is not a database (damaged, or
    // a foreign file under the name) is moved aside, with its journal, to "<file>.damaged" (or
    // "<file>.damaged-2" and so on, so an earlier one is kept too) and a fresh store is started in
    // its place, with a logged warning naming both. Any other failure is reported and logged and
    // leaves the file untouched; the store then stays closed and reads defaults. Removed values
    // are overwritten in the file, not only unlinked. The engine's store
    // (`engine.services().keyValueStore()`) is opened with openDefault.
    bool open(const std::filesystem::path& file);
    // Opens settings.db in the folder.
    bool openDefault(const AppFolder& folder);
    void close();
    bool isOpen() const { return m_database != nullptr; }
    const std::filesystem::path& file() const { return m_file; }
    const std::string& lastError() const { return m_lastError; }

    // Each write is its own committed transaction; a closed store refuses writes.
    std::string get(std::string_view key, std::string_view defaultValue = "");
    bool set(std::string_view key, std::string_view value);
    bool has(std::string_view key);
    bool remove(std::string_view key);
    bool deleteKey(std::string_view key) { return remove(key); }

private:
    enum class Setup { Ready, NotADatabase, Failed };

    Setup openAndSetUp();
    bool moveDamagedFileAside();
    bool fail(const std::string& what);
    bool prepareStatements();
    void finalizeStatements();

    sqlite3* m_database = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    std::filesystem::path m_file;
    std::string m_lastError;
};

} // namespace engine
