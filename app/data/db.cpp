/*
 * Wraps SQLite connections and statements in owning types. Opening sets up a raw handle and puts
 * it in a connection record shared by the Database and its Statements, so the handle closes with
 * the last of them. Preparing SQL takes an idle compiled statement from that record or compiles a
 * new one; the Statement binds, steps and lends Rows, then gives the compiled statement back when
 * it goes. Rows check the storage class before they read, and SQLite's failures surface as
 * DbError.
 */
#include "app/data/db.h"

#include "app/data/arabic_tokenizer.h"

#include <sqlite3.h>

#include <QFile>

#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

namespace kalimor {

namespace {

QString contextText(const QString& sqliteMessage, const QString& context)
{
    // With a context, what() reads like "open a.db: unable to open database file", while message_
    // keeps SQLite's words alone.
    return context.isEmpty() ? sqliteMessage : context + QStringLiteral(": ") + sqliteMessage;
}

const char* storageName(int type)
{
    switch (type) {
    case SQLITE_INTEGER:
        return "integer";
    case SQLITE_FLOAT:
        return "real";
    case SQLITE_TEXT:
        return "text";
    case SQLITE_BLOB:
        return "blob";
    case SQLITE_NULL:
        return "NULL";
    default:
        return "unknown";
    }
}

} // namespace

DbError::DbError(const QString& sqliteMessage, int code, int extendedCode, const QString& context, int systemErrno)
    : std::runtime_error(contextText(sqliteMessage, context).toStdString())
    , message_(sqliteMessage)
    , code_(code)
    , extendedCode_(extendedCode)
    , systemErrno_(systemErrno)
{
}

DbTypeError::DbTypeError(const QString& message) : DbError(message, SQLITE_MISMATCH, SQLITE_MISMATCH) {}

namespace detail {

// One compiled statement, owned at any time either by the Statement that uses it or by the
// connection's idle list, and finalized with its owner. Its SQL text is both the key it is parked
// under and the context of error messages.
struct CachedStatement {
    sqlite3_stmt* stmt = nullptr;
    QString sql;
    // Column name -> index, filled on first use of a row.
    mutable QHash<QByteArray, int> columns;
    mutable bool columnsKnown = false;

    ~CachedStatement() { sqlite3_finalize(stmt); }
};

struct Connection {
    sqlite3* db = nullptr;
    QString path;
    // Free statements by SQL text; a statement in use is not in here.
    std::unordered_map<std::string, std::vector<std::unique_ptr<CachedStatement>>> idle;
    // Counts the calls of Database::prepare, failed ones included, while the next counter rises
    // only when SQLite compiled a usable statement.
    int prepared = 0;
    int compiled = 0;

    ~Connection()
    {
        idle.clear(); // finalize every statement before the handle goes
        sqlite3_close_v2(db);
    }
};

} // namespace detail

// ---- Row ---------------------------------------------------------------------

int Row::indexOf(const char* column) const
{
    if (!stmt_->columnsKnown) {
        const int n = sqlite3_column_count(stmt_->stmt);
        // In a join two columns may share a name: the first one wins, so
        // `SELECT s.*, b.title` still reads `id` from `s`.
        for (int i = 0; i < n; ++i) {
            // Copies the name, since SQLite's own pointer does not outlast the statement.
            const QByteArray name(sqlite3_column_name(stmt_->stmt, i));
            if (!stmt_->columns.contains(name))
                stmt_->columns.insert(name, i);
        }
        stmt_->columnsKnown = true;
    }
    // Wraps the caller's characters without a copy, for this lookup only. The match is
    // case-sensitive and goes by the result's name, so COUNT(*) AS n is read as "n". An absent
    // name gives -1.
    return stmt_->columns.value(QByteArray::fromRawData(column, int(qstrlen(column))), -1);
}

// Keeps a column the query did not select apart from one that is NULL: the first throws even in
// the optional readers, the second gives them nullopt.
int Row::requiredIndex(const char* column) const
{
    const int i = indexOf(column);
    if (i < 0)
        throw DbTypeError(QStringLiteral("column %1: not in the result").arg(QString::fromUtf8(column)));
    return i;
}

int Row::typeAt(int index) const
{
    return sqlite3_column_type(stmt_->stmt, index);
}

void Row::typeFailure(const char* column, const char* wanted, int actual) const
{
    throw DbTypeError(QStringLiteral("column %1: expected %2, found %3")
                          .arg(QString::fromUtf8(column), QString::fromLatin1(wanted),
                               QString::fromLatin1(storageName(actual))));
}

bool Row::has(const char* column) const
{
    return indexOf(column) >= 0;
}

bool Row::isNull(const char* column) const
{
    const int i = requiredIndex(column);
    return typeAt(i) == SQLITE_NULL;
}

// Reads without SQLite's silent conversions: a stored text '12' throws here, where
// sqlite3_column_int64 alone would return 12. The type is asked before the value, because a
// converting read can change what SQLite reports as the type.
std::optional<std::int64_t> Row::optionalInt64(const char* column) const
{
    const int i = requiredIndex(column);
    const int type = typeAt(i);
    if (type == SQLITE_NULL)
        return std::nullopt;
    if (type != SQLITE_INTEGER)
        typeFailure(column, "integer", type);
    return sqlite3_column_int64(stmt_->stmt, i);
}

std::int64_t Row::int64(const char* column) const
{
    const auto value = optionalInt64(column);
    if (!value)
        typeFailure(column, "integer", SQLITE_NULL);
    // Reached only with a value, as typeFailure throws.
    return *value;
}

int Row::integer(const char* column) const
{
    const std::int64_t value = int64(column);
    // Checked before the cast, which would otherwise change the number: with a 32-bit int,
    // 2147483647 passes and 2147483648 throws.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw DbTypeError(QStringLiteral("column %1: %2 does not fit a whole number")
                              .arg(QString::fromUtf8(column))
                              .arg(value));
    return int(value);
}

std::optional<QString> Row::optionalText(const char* column) const
{
    const int i = requiredIndex(column);
    const int type = typeAt(i);
    if (type == SQLITE_NULL)
        return std::nullopt;
    if (type != SQLITE_TEXT)
        typeFailure(column, "text", type);
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_->stmt, i));
    // The length is asked after the text, so it counts the bytes of the UTF-8 form just fetched,
    // and a NUL inside the text does not cut it short.
    return QString::fromUtf8(data, sqlite3_column_bytes(stmt_->stmt, i));
}

QString Row::text(const char* column) const
{
    auto value = optionalText(column);
    if (!value)
        typeFailure(column, "text", SQLITE_NULL);
    return *std::move(value);
}

std::optional<double> Row::optionalReal(const char* column) const
{
    const int i = requiredIndex(column);
    const int type = typeAt(i);
    if (type == SQLITE_NULL)
        return std::nullopt;
    // Whole numbers count as real, since an SQL expression may yield either: 3 reads as 3.0. The
    // reverse does not hold, and optionalInt64 refuses 3.0.
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
        typeFailure(column, "real", type);
    return sqlite3_column_double(stmt_->stmt, i);
}

double Row::real(const char* column) const
{
    const auto value = optionalReal(column);
    if (!value)
        typeFailure(column, "real", SQLITE_NULL);
    return *value;
}

// Columns count from 0 here, while bind() counts parameters from 1. The index must lie within the
// result; in an error message it takes the place of the column's name.
std::int64_t Row::int64At(int index) const
{
    const int type = typeAt(index);
    if (type != SQLITE_INTEGER)
        typeFailure(QByteArray::number(index).constData(), "integer", type);
    return sqlite3_column_int64(stmt_->stmt, index);
}

std::optional<QString> Row::optionalTextAt(int index) const
{
    const int type = typeAt(index);
    if (type == SQLITE_NULL)
        return std::nullopt;
    if (type != SQLITE_TEXT)
        typeFailure(QByteArray::number(index).constData(), "text", type);
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_->stmt, index));
    return QString::fromUtf8(data, sqlite3_column_bytes(stmt_->stmt, index));
}

QString Row::textAt(int index) const
{
    auto value = optionalTextAt(index);
    if (!value)
        typeFailure(QByteArray::number(index).constData(), "text", SQLITE_NULL);
    return *std::move(value);
}

// ---- Statement ----------------------------------------------------------------

Statement::Statement(std::shared_ptr<detail::Connection> connection, std::unique_ptr<detail::CachedStatement> stmt)
    : connection_(std::move(connection)), stmt_(std::move(stmt))
{
}

Statement::Statement(Statement&& other) noexcept
    : connection_(std::move(other.connection_)), stmt_(std::move(other.stmt_))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        // The old statement must go back to its own connection's idle list before connection_ is
        // replaced.
        release();
        connection_ = std::move(other.connection_);
        stmt_ = std::move(other.stmt_);
    }
    return *this;
}

Statement::~Statement()
{
    release();
}

// Parks the compiled statement for the next prepare() of the same SQL. A moved-from Statement
// holds none and returns at once.
void Statement::release()
{
    if (!stmt_)
        return;
    // Ends a result read only halfway, which would otherwise keep its read transaction open while
    // the statement lies idle. A reset leaves bindings in place, so they are cleared separately,
    // lest the next user inherit them.
    sqlite3_reset(stmt_->stmt);
    sqlite3_clear_bindings(stmt_->stmt);
    const std::string key = stmt_->sql.toStdString();
    connection_->idle[key].push_back(std::move(stmt_));
    // Must come last: if this was the final share, the connection closes here and finalizes the
    // statement just parked.
    connection_.reset();
}

void Statement::fail(int rc, const char* what) const
{
    sqlite3* db = connection_->db;
    // The low byte of an extended code is the primary one: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff gives
    // 5 (SQLITE_BUSY).
    throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), rc & 0xff, sqlite3_extended_errcode(db),
                  QStringLiteral("%1 [%2]").arg(QString::fromLatin1(what), stmt_->sql));
}

// Parameters count from 1, as ?1 does. SQLite refuses to bind once the statement has been stepped,
// until it is reset. A bound value survives reset(), so a loop needs to rebind only what changes.
Statement& Statement::bind(int index, int value)
{
    if (const int rc = sqlite3_bind_int(stmt_->stmt, index, value); rc != SQLITE_OK)
        fail(rc, "bind");
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value)
{
    if (const int rc = sqlite3_bind_int64(stmt_->stmt, index, value); rc != SQLITE_OK)
        fail(rc, "bind");
    return *this;
}

Statement& Statement::bind(int index, double value)
{
    if (const int rc = sqlite3_bind_double(stmt_->stmt, index, value); rc != SQLITE_OK)
        fail(rc, "bind");
    return *this;
}

Statement& Statement::bind(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone when this method returns.
    if (const int rc = sqlite3_bind_text(stmt_->stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        rc != SQLITE_OK)
        fail(rc, "bind");
    return *this;
}

Statement& Statement::bind(int index, std::nullopt_t)
{
    if (const int rc = sqlite3_bind_null(stmt_->stmt, index); rc != SQLITE_OK)
        fail(rc, "bind");
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_->stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The statement stays usable after a reset; report the error of the step.
    const QString message = QString::fromUtf8(sqlite3_errmsg(connection_->db));
    const int extended = sqlite3_extended_errcode(connection_->db);
    const int systemErrno = sqlite3_system_errno(connection_->db);
    // Comes after the message and codes are read, because a further call on the connection may
    // replace them.
    sqlite3_reset(stmt_->stmt);
    throw DbError(message, rc & 0xff, extended, QStringLiteral("step [%1]").arg(stmt_->sql), systemErrno);
}

// The Row borrows the compiled statement and shows whatever row it stands on now, so use it before
// the next step() and never beyond the life of this Statement.
Row Statement::row() const
{
    return Row(stmt_.get());
}

// Steps to the end and drops any rows, so a statement that returns some still runs to completion.
void Statement::run()
{
    while (step()) {
    }
}

void Statement::reset()
{
    sqlite3_reset(stmt_->stmt);
}

QString Statement::sql() const
{
    return stmt_->sql;
}

// ---- Database -----------------------------------------------------------------

namespace {

// Extensions every connection needs, registered before it is handed out: the
// full-text tables over Arabic text are built with our own tokenizer, and
// their searches ask which column a hit lies in.
void setUpConnection(sqlite3* db)
{
    // A backup or sync program may hold user.db for a few seconds while it
    // copies the file: wait that long rather than refuse the user's note.
    sqlite3_busy_timeout(db, Database::kBusyTimeoutMs);
    // No Connection owns the handle yet, so a failed registration must close it here before the
    // exception goes on.
    try {
        registerArabicTokenizer(db);
        registerColumnHitFunction(db);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
}

[[noreturn]] void openFailure(sqlite3* db, int rc, const QString& path)
{
    // SQLite usually hands out a handle even when opening fails; it holds the detailed message,
    // which must be read before the close. Without a handle only the result code can be described.
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    sqlite3_close_v2(db);
    throw DbError(message, rc & 0xff, extended, QStringLiteral("open %1").arg(path));
}

} // namespace

Database Database::open(const QString& path, Mode mode)
{
    const int flags = mode == Mode::readOnly ? SQLITE_OPEN_READONLY
                                             : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* db = nullptr;
    // NOMUTEX drops SQLite's lock on the connection, so two threads must not use this Database or
    // its Statements at the same time.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        openFailure(db, rc, path);
    // Result codes are extended from here on, hence the mask wherever a primary code is reported.
    sqlite3_extended_result_codes(db, 1);
    setUpConnection(db);
    auto connection = std::make_shared<detail::Connection>();
    connection->db = db;
    connection->path = path;
    return Database(std::move(connection));
}

// Each call gives a separate, empty database that vanishes when its connection closes.
Database Database::openMemory()
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        openFailure(db, rc, QStringLiteral(":memory:"));
    sqlite3_extended_result_codes(db, 1);
    setUpConnection(db);
    auto connection = std::make_shared<detail::Connection>();
    connection->db = db;
    connection->path = QStringLiteral(":memory:");
    return Database(std::move(connection));
}

// Runs several statements in order and ignores any rows. It stops at the first failure; what ran
// before stays in effect unless the script opened a transaction of its own.
void Database::exec(const QString& script)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(connection_->db, script.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(error);
        throw DbError(message, rc & 0xff, sqlite3_extended_errcode(connection_->db), QStringLiteral("exec"),
                      sqlite3_system_errno(connection_->db));
    }
}

// Reuses an idle statement with exactly the same SQL text, else compiles one. Two live Statements
// never share a compiled one: preparing the same new text twice while the first is in use gives
// prepared 2, compiled 2; once both are released, a third call gives 3 and 2. Idle statements stay
// until the connection closes, so pass changing values as parameters rather than in the text.
Statement Database::prepare(const QString& sql)
{
    ++connection_->prepared;
    auto it = connection_->idle.find(sql.toStdString());
    if (it != connection_->idle.end() && !it->second.empty()) {
        std::unique_ptr<detail::CachedStatement> cached = std::move(it->second.back());
        it->second.pop_back();
        return Statement(connection_, std::move(cached));
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(connection_->db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw DbError(QString::fromUtf8(sqlite3_errmsg(connection_->db)), rc & 0xff,
                      sqlite3_extended_errcode(connection_->db), QStringLiteral("prepare [%1]").arg(sql));
    }
    // SQLite reports success but gives no statement for text that is blank or only a comment.
    if (!stmt)
        throw DbError(QStringLiteral("empty statement"), SQLITE_MISUSE, SQLITE_MISUSE,
                      QStringLiteral("prepare [%1]").arg(sql));
    // SQLite compiles just the first statement and points tail at the rest. Blanks after "SELECT
    // 1;" pass, but a second statement, or even a comment after the semicolon, is refused rather
    // than silently dropped.
    if (tail && QByteArray(tail).trimmed().size() > 0) {
        sqlite3_finalize(stmt);
        throw DbError(QStringLiteral("more than one statement"), SQLITE_MISUSE, SQLITE_MISUSE,
                      QStringLiteral("prepare [%1]").arg(sql));
    }
    ++connection_->compiled;
    auto cached = std::make_unique<detail::CachedStatement>();
    cached->stmt = stmt;
    cached->sql = sql;
    return Statement(connection_, std::move(cached));
}

// Belongs to the connection, not to one Statement: read it before another insert replaces it.
std::int64_t Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(connection_->db);
}

int Database::changes() const
{
    return sqlite3_changes(connection_->db);
}

// The connection keeps ownership, so a caller must not close the handle.
sqlite3* Database::handle() const
{
    return connection_->db;
}

QString Database::path() const
{
    return connection_->path;
}

int Database::statementsPrepared() const
{
    return connection_->prepared;
}

int Database::statementsCompiled() const
{
    return connection_->compiled;
}

} // namespace kalimor
