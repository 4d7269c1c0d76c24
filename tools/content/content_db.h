#pragma once

// One content database while it is being built: a fresh temporary file next to
// its final place, the shared schema script applied, every row written inside
// one transaction, then merged, stamped and compacted. The finished file stays
// under its temporary name until the whole set is installed (content_set.h);
// one that is not finished is removed.

#include "app/data/db.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace kalimor::content {

// Row counts of one finished database, its size on disk and its stamp.
struct DbManifest {
    QString file;                                 // "quran.db"
    qint64 bytes = 0;
    std::vector<std::pair<QString, qint64>> rows; // table name -> rows, schema order
    QString stamp;                                // content_stamp.h
};

class ContentDb {
public:
    // `name` is one of the schema names ("quran", "library", "tafsir", "dict").
    ContentDb(const QString& outDir, const QString& name);
    ~ContentDb();
    ContentDb(const ContentDb&) = delete;
    ContentDb& operator=(const ContentDb&) = delete;

    Database& db() { return *db_; }
    const QString& name() const { return name_; }

    // Commits, merges the full-text indexes, stamps and compacts the file and
    // closes it, still at stagedPath(). Every Statement made from db() must be
    // gone by now. Returns the counts, size and stamp of the file.
    DbManifest finish();

    // `<outDir>/<name>.db.tmp` while it is built, and where it is to go.
    const QString& stagedPath() const { return tempPath_; }
    const QString& finalPath() const { return finalPath_; }

private:
    QString name_;
    QString finalPath_;
    QString tempPath_;
    std::optional<Database> db_;
    bool finished_ = false;
};

// Runs an INSERT (or any statement without rows) again with new values.
template <typename... Args>
void runWith(Statement& st, const Args&... args)
{
    st.reset();
    st.bindAll(args...);
    st.run();
}

// The row counts of every ordinary and full-text table of an open database, in
// the order the schema created them (the full-text engine's own shadow tables
// are left out).
std::vector<std::pair<QString, qint64>> tableRowCounts(Database& db);

} // namespace kalimor::content
