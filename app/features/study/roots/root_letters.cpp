/*
 * Drops white space of any kind before joining, so "كتب" and "ك ت ب" give the same result.
 */
#include "app/features/study/roots/root_letters.h"

#include <QStringList>

namespace kalimor {

QString spacedRootLetters(const QString& root, const QString& separator)
{
    QStringList letters;
    for (const char32_t c : root.toUcs4()) {
        if (QChar::isSpace(c))
            continue;
        letters.append(QString::fromUcs4(&c, 1));
    }
    return letters.join(separator);
}

} // namespace kalimor
