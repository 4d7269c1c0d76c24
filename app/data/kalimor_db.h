#pragma once

// The five database handles, and how they are opened at start: the four
// read-only content databases are copied from the shipped assets when needed,
// `user.db` is opened read-write (created when missing), its schema created and
// old markings migrated once.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "app/data/db.h"

namespace kalimor {

struct KalimorDb {
    Database quran;   // read-only
    Database library; // read-only
    Database tafsir;  // read-only
    Database dict;    // read-only
    Database user;    // read-write

    using Done = std::function<void(std::shared_ptr<KalimorDb> db, QString error)>;

    // Opens all five, in order: the database folder `<appSupportDir>/db` is
    // created; each content database (quran, library, tafsir, dict) is copied
    // from `<assetsDir>/db/` when its copy is missing, differs in size or
    // carries another build's stamp (content_stamp.h), then opened read-only;
    // `user.db` is opened and prepared. The file work runs on a worker thread,
    // one database after the other; `done` is called once on `context`'s
    // thread with the databases, or with the error of the step that failed;
    // an exception from `done` is logged and goes no further. Nothing is
    // called when `context` is gone by then.
    static void open(const QString& appSupportDir, const QString& assetsDir, QObject* context, Done done);

    // Opens the five files of an existing database folder in place, without any
    // copying: the content databases read-only, `user.db` read-write with its
    // schema and migration. For tools and tests. Throws on failure.
    static std::shared_ptr<KalimorDb> openFolder(const QString& dbDir);

    // Opens `user.db` at `path` (created when missing), runs its schema, adds
    // the colour column of old databases and migrates old markings once.
    static Database openUserDb(const QString& path);
};

} // namespace kalimor
