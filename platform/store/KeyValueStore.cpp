// The SQLite-backed key-value store: WAL journal, full sync, secure deletion, bound parameters only.
#include "platform/store/KeyValueStore.h"

#include "platform/files/AppFolder.h"
#include "platform/log/Log.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

namespace engine {

namespace {

// Resets a prepared statement whatever way the scope is left, so it never holds a read lock.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* statement) : m_statement(statement) {}
    ~StatementReset()
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* m_statement;
};

bool bindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    // A null pointer would bind SQL NULL, so an empty text points at a real empty string.
    const char* bytes = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

// How many damaged files are kept beside the store before a further one is left in place.
constexpr int kMaxDamagedCopies = 100;

constexpr const char* kSetup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA secure_delete=ON;";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM entries WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM entries WHERE key = ?1";

} // namespace

KeyValueStore::~KeyValueStore() { close(); }

bool KeyValueStore::openDefault(const AppFolder& folder)
{
    const auto file = folder.pathFor(kDefaultFileName);
    if (!file)
        return fail("no writable folder for the settings store");
    return open(*file);
}

bool KeyValueStore::open(const std::filesystem::path& file)
{
    close();
    m_file = file;
    m_lastError.clear();
    const Setup setup = openAndSetUp();
    if (setup != Setup::NotADatabase) {
        return setup == Setup::Ready;
    }
    // Left in place, a damaged file would keep the store closed on every run while each write
    // is dropped; the user's file is kept beside the fresh one instead.
    if (!moveDamagedFileAside()) {
        return false;
    }
    m_lastError.clear();
    return openAndSetUp() == Setup::Ready;
}

KeyValueStore::Setup KeyValueStore::openAndSetUp()
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(m_file.c_str(), &m_database, flags, nullptr) != SQLITE_OK) {
        fail("cannot open");
        return Setup::Failed;
    }
    sqlite3_extended_result_codes(m_database, 1);

    // WAL with synchronous FULL makes every committed write survive a crash or power loss, and
    // secure deletion overwrites a removed value's bytes whatever this SQLite's default is. The
    // first statement is also where a file that is no database is found out.
    const auto run = [this](const char* statements, const char* what) {
        char* message = nullptr;
        if (sqlite3_exec(m_database, statements, nullptr, nullptr, &message) == SQLITE_OK) {
            return Setup::Ready;
        }
        sqlite3_free(message);
        const int code = sqlite3_errcode(m_database) & 0xFF;
        fail(what);
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Setup::NotADatabase : Setup::Failed;
    };
    for (const auto& [statements, what] : {std::pair{kSetup, "cannot set up the journal"},
             std::pair{kSchema, "cannot create the table"}}) {
        if (const Setup setup = run(statements, what); setup != Setup::Ready) {
            return setup;
        }
    }
    return prepareStatements() ? Setup::Ready : Setup::Failed;
}

bool KeyValueStore::moveDamagedFileAside()
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path aside;
    for (int number = 1; number <= kMaxDamagedCopies; ++number) {
        aside = m_file;
        aside += number == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(number);
        if (!fs::exists(aside, error) && !error) {
            break;
        }
        aside.clear();
    }
    if (aside.empty()) {
        log::error("settings store " + m_file.string() + " is not a database and no name is left to keep it under");
        return false;
    }
    fs::rename(m_file, aside, error);
    if (error) {
        log::error("settings store " + m_file.string() + " is not a database and cannot be moved aside: " + error.message());
        return false;
    }
    // The journal goes with it, so the fresh store does not replay the damaged one's pages and
    // the kept copy opens as it was.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path journal = m_file;
        journal += suffix;
        fs::path keptJournal = aside;
        keptJournal += suffix;
        if (fs::exists(journal, error)) {
            fs::rename(journal, keptJournal, error);
            if (error) {
                fs::remove(journal, error);
            }
        }
    }
    log::warn("settings store " + m_file.string() + " was not a database; kept it as " + aside.filename().string()
        + " and started a fresh store");
    return true;
}

bool KeyValueStore::prepareStatements()
{
    if (sqlite3_prepare_v2(m_database, kSelect, -1, &m_select, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(m_database, kUpsert, -1, &m_upsert, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(m_database, kDelete, -1, &m_delete, nullptr) != SQLITE_OK)
        return fail("cannot prepare statements");
    return true;
}

void KeyValueStore::finalizeStatements()
{
    sqlite3_finalize(m_select);
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_delete);
    m_select = m_upsert = m_delete = nullptr;
}

void KeyValueStore::close()
{
    finalizeStatements();
    if (m_database) {
        sqlite3_close_v2(m_database);
        m_database = nullptr;
    }
}

bool KeyValueStore::fail(const std::string& what)
{
    m_lastError = what;
    if (m_database) {
        m_lastError += ": ";
        m_lastError += sqlite3_errmsg(m_database);
    }
    log::error("settings store " + m_file.string() + ": " + m_lastError);
    close();
    return false;
}

std::string KeyValueStore::get(std::string_view key, std::string_view defaultValue)
{
    if (!m_select)
        return std::string(defaultValue);
    StatementReset reset(m_select);
    if (!bindText(m_select, 1, key)) {
        log::error("settings store: cannot bind key");
        return std::string(defaultValue);
    }
    const int step = sqlite3_step(m_select);
    if (step == SQLITE_ROW) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(m_select, 0));
        const int length = sqlite3_column_bytes(m_select, 0);
        return text ? std::string(text, static_cast<std::size_t>(length)) : std::string();
    }
    if (step != SQLITE_DONE)
        log::error(std::string("settings store: read failed: ") + sqlite3_errmsg(m_database));
    return std::string(defaultValue);
}

bool KeyValueStore::has(std::string_view key)
{
    if (!m_select)
        return false;
    StatementReset reset(m_select);
    if (!bindText(m_select, 1, key))
        return false;
    const int step = sqlite3_step(m_select);
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        log::error(std::string("settings store: read failed: ") + sqlite3_errmsg(m_database));
    return step == SQLITE_ROW;
}

bool KeyValueStore::set(std::string_view key, std::string_view value)
{
    if (!m_upsert) {
        log::error("settings store is not open; value not saved");
        return false;
    }
    StatementReset reset(m_upsert);
    if (!bindText(m_upsert, 1, key) || !bindText(m_upsert, 2, value)) {
        log::error("settings store: cannot bind value");
        return false;
    }
    if (sqlite3_step(m_upsert) != SQLITE_DONE) {
        log::error(std::string("settings store: write failed: ") + sqlite3_errmsg(m_database));
        return false;
    }
    return true;
}

bool KeyValueStore::remove(std::string_view key)
{
    if (!m_delete) {
        log::error("settings store is not open; nothing removed");
        return false;
    }
    StatementReset reset(m_delete);
    if (!bindText(m_delete, 1, key)) {
        log::error("settings store: cannot bind key");
        return false;
    }
    if (sqlite3_step(m_delete) != SQLITE_DONE) {
        log::error(std::string("settings store: delete failed: ") + sqlite3_errmsg(m_database));
        return false;
    }
    return true;
}

} // namespace engine
