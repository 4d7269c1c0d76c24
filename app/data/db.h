#pragma once

// A thin RAII layer over SQLite's C API: a shared connection handle, prepared
// statements with positional `?` parameters that are kept and reused, rows
// read by column name with strict type checks, and errors as exceptions that
// carry SQLite's own message and code.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kalimor {

// A failure reported by SQLite, or by this layer on its behalf. `code` and
// `extendedCode` are SQLite's result codes (SQLITE_ERROR, SQLITE_CANTOPEN...);
// `sqliteMessage` is SQLite's text as it came, `what()` adds where it happened.
// `systemErrno` is the errno behind an I/O failure (0 when none is known):
// SQLite folds a file too large, a missing right and a broken disk alike into
// SQLITE_IOERR or SQLITE_CANTOPEN.
class DbError : public std::runtime_error {
public:
    DbError(const QString& sqliteMessage, int code, int extendedCode, const QString& context = {},
            int systemErrno = 0);

    const QString& sqliteMessage() const { return message_; }
    int code() const { return code_; }
    int extendedCode() const { return extendedCode_; }
    int systemErrno() const { return systemErrno_; }

private:
    QString message_;
    int code_;
    int extendedCode_;
    int systemErrno_;
};

// A row that breaks the types its reader requires: a required column that is
// NULL or missing, or a value of another storage class.
class DbTypeError : public DbError {
public:
    explicit DbTypeError(const QString& message);
};

namespace detail {
struct Connection;
struct CachedStatement;
}

// One result row, valid until its statement steps again or is reset.
class Row {
public:
    bool has(const char* column) const;
    bool isNull(const char* column) const;

    // Required reads: a NULL, a missing column or another storage class throws
    // DbTypeError. `real` also takes an integer value.
    std::int64_t int64(const char* column) const;
    int integer(const char* column) const;
    QString text(const char* column) const;
    double real(const char* column) const;

    // Optional reads: NULL gives nullopt; a missing column or another storage
    // class still throws.
    std::optional<std::int64_t> optionalInt64(const char* column) const;
    std::optional<QString> optionalText(const char* column) const;
    std::optional<double> optionalReal(const char* column) const;

    // Reads by position, for statements whose columns have no useful names.
    std::int64_t int64At(int index) const;
    QString textAt(int index) const;
    std::optional<QString> optionalTextAt(int index) const;

private:
    friend class Statement;
    explicit Row(const detail::CachedStatement* stmt) : stmt_(stmt) {}
    int indexOf(const char* column) const;
    // Like indexOf, but a column the statement does not have throws.
    int requiredIndex(const char* column) const;
    int typeAt(int index) const;
    [[noreturn]] void typeFailure(const char* column, const char* wanted, int actual) const;

    const detail::CachedStatement* stmt_;
};

// A prepared statement checked out of its connection's cache. Parameters are
// positional and counted from 1. When the statement is destroyed it is reset,
// its bindings are cleared and it goes back to the cache for the next user of
// the same SQL text.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& bind(int index, int value);
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, long long value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, const QString& value);
    Statement& bind(int index, const char* value) { return bind(index, QString::fromUtf8(value)); }
    Statement& bind(int index, bool value) { return bind(index, value ? 1 : 0); }
    Statement& bind(int index, std::nullopt_t);
    template <typename T>
    Statement& bind(int index, const std::optional<T>& value)
    {
        return value ? bind(index, *value) : bind(index, std::nullopt);
    }

    // Binds the arguments to ?1, ?2, ... in order.
    template <typename... Args>
    Statement& bindAll(const Args&... args)
    {
        int index = 0;
        (bind(++index, args), ...);
        return *this;
    }

    // Advances to the next row: true when a row is there, false when done.
    bool step();
    // The current row (only after `step` returned true).
    Row row() const;
    // Runs the statement to its end, for statements without result rows.
    void run();
    // Back to the start; the bindings stay.
    void reset();

    // Calls `fn(row)` for every result row.
    template <typename F>
    void forEach(F&& fn)
    {
        while (step())
            fn(row());
    }
    // Maps every result row through `fn`.
    template <typename F>
    auto collect(F&& fn) -> std::vector<decltype(fn(std::declval<Row>()))>
    {
        std::vector<decltype(fn(std::declval<Row>()))> out;
        while (step())
            out.push_back(fn(row()));
        return out;
    }
    // The first row through `fn`, or nullopt when there is none.
    template <typename F>
    auto first(F&& fn) -> std::optional<decltype(fn(std::declval<Row>()))>
    {
        if (!step())
            return std::nullopt;
        return fn(row());
    }

    QString sql() const;

private:
    friend class Database;
    Statement(std::shared_ptr<detail::Connection> connection, std::unique_ptr<detail::CachedStatement> stmt);
    void release();
    [[noreturn]] void fail(int rc, const char* what) const;

    std::shared_ptr<detail::Connection> connection_;
    std::unique_ptr<detail::CachedStatement> stmt_;
};

// A connection. Copies share the same connection, which closes when the last
// copy and the last statement made from it are gone.
class Database {
public:
    // How long a statement waits for a lock another connection or program
    // holds before it fails with SQLITE_BUSY.
    static constexpr int kBusyTimeoutMs = 6000;

    enum class Mode { readOnly, readWriteCreate };

    // Opens the file; throws DbError when SQLite cannot open it (for readOnly
    // also when the file does not exist). Every connection gets the Arabic
    // full-text tokenizer registered.
    static Database open(const QString& path, Mode mode);
    // A private in-memory database, for probes and tests.
    static Database openMemory();

    // Runs a script of one or more statements separated by semicolons.
    void exec(const QString& script);

    // Prepares `sql`, reusing a cached statement of the same text when one is
    // free. The statement must be a single one.
    Statement prepare(const QString& sql);
    // Prepares and binds in one go: `db.query(sql, a, b)`.
    template <typename... Args>
    Statement query(const QString& sql, const Args&... args)
    {
        Statement st = prepare(sql);
        st.bindAll(args...);
        return st;
    }

    std::int64_t lastInsertId() const;
    // Rows changed by the most recent INSERT, UPDATE or DELETE.
    int changes() const;
    sqlite3* handle() const;
    QString path() const;
    // How many times `prepare` was called on this connection, and how many of
    // those compiled a new statement (cache misses). For tests and diagnostics.
    int statementsPrepared() const;
    int statementsCompiled() const;

private:
    explicit Database(std::shared_ptr<detail::Connection> connection) : connection_(std::move(connection)) {}
    std::shared_ptr<detail::Connection> connection_;
};

// Runs `work` inside one transaction opened by `begin` ("BEGIN" or "BEGIN
// IMMEDIATE"): committed when `work` returns, rolled back when it throws, and
// the error passed on.
template <typename F>
void inTransaction(Database& db, F&& work, const QString& begin = QStringLiteral("BEGIN"))
{
    db.exec(begin);
    try {
        std::forward<F>(work)();
        db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        db.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

} // namespace kalimor
