// A writer of notes for the test of killed processes: opens `user.db` at the
// path it is given as the program does and adds notes through Repo without
// end, printing each note's id once its insert has returned, that is once
// SQLite has committed it. The test kills it at some point of this.
#include <cstdio>
#include <memory>

#include "app/data/db.h"
#include "app/data/kalimor_db.h"
#include "app/data/repo.h"

using namespace kalimor;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: user_db_writer <user.db>\n");
        return 2;
    }
    try {
        // The content databases play no part in writing notes.
        auto db = std::make_shared<KalimorDb>(KalimorDb{Database::openMemory(), Database::openMemory(),
                                                        Database::openMemory(), Database::openMemory(),
                                                        KalimorDb::openUserDb(QString::fromLocal8Bit(argv[1]))});
        Repo repo(db);
        for (int i = 0;; ++i) {
            // Texts of changing length, so that commits touch one page or several.
            const QString text = QStringLiteral("Notiz %1 ").arg(i) + QString(i % 500, u'x');
            const qint64 id = repo.addNote(1 + i % 114, 1 + i % 7, text);
            std::printf("%lld\n", static_cast<long long>(id));
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "user_db_writer: %s\n", e.what());
        return 1;
    }
}
