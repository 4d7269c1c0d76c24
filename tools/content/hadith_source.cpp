/*
 * Turns a folder of chapter files into one SourceHadithBook. The files are sorted into reading
 * order first, because the chapters keep that order and the book's titles come from the earliest
 * file that has an English one. Each hadith's texts are tidied as they are read, and hadiths
 * without any text are dropped. divisionNames() stands apart from the reading and only splits a
 * long chapter's name into numbered parts.
 */
#include "tools/content/hadith_source.h"

#include "tools/content/build_context.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace kalimor::content {

QStringList chapterFilesInOrder(const QString& folder)
{
    QStringList files = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
    // A book's number may carry a letter for a book inserted later ("35b"
    // follows 35); the introduction comes first, other names last.
    const auto rank = [](const QString& name) {
        // Drops the five characters of ".json".
        const QString base = name.chopped(5);
        qsizetype digits = 0;
        while (digits < base.size() && base[digits].isDigit())
            ++digits;
        // Numbers compare as integers, so 2 precedes 10, and the letters after them break ties:
        // "35" gives (35, ""), "35b" gives (35, "b"), and both come before (36, "").
        if (digits > 0)
            return std::pair(base.left(digits).toInt(), base.mid(digits));
        // The introduction's -1 sorts before every number; 1 << 20 puts other names after any
        // smaller book number, in order among themselves.
        return std::pair(base == QLatin1String("introduction") ? -1 : 1 << 20, base);
    };
    std::stable_sort(files.begin(), files.end(), [&](const QString& a, const QString& b) { return rank(a) < rank(b); });
    // Paths are completed only after sorting, since the ranking works on bare file names.
    for (QString& f : files)
        f = QDir(folder).filePath(f);
    return files;
}

QString tidyEnglish(const QString& text)
{
    static const QRegularExpression paragraphBreak(QStringLiteral("\\n\\s*\\n"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList paragraphs;
    // Splitting must come before the folding, because the blanks pattern also matches line breaks
    // and would erase the paragraph borders. "a\n  b\n\nc" becomes "a b" and "c", joined by one
    // line break.
    for (QString p : text.split(paragraphBreak)) {
        p.replace(blanks, QStringLiteral(" "));
        p = p.trimmed();
        if (!p.isEmpty())
            paragraphs << p;
    }
    return paragraphs.join(QLatin1Char('\n'));
}

QString tidyArabic(const QString& text)
{
    // Leaves line breaks out, unlike the English pattern, so the source's own lines survive; the
    // no-break space is folded too.
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\x{00A0}]+"));
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.replace(blanks, QStringLiteral(" "));
        line = line.trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList divisionNames(const QString& chapter, int count, int perDivision)
{
    // Also covers a count of 0, so the list never comes back empty for a count of zero or more.
    // `perDivision` must be positive.
    if (count <= perDivision)
        return {chapter};
    // Rounds up: 450 hadiths at 200 each give (450 + 199) / 200 = 3 parts, while 400 give exactly
    // 2.
    const int parts = (count + perDivision - 1) / perDivision;
    QStringList names;
    for (int i = 1; i <= parts; ++i)
        names << QStringLiteral("%1 (%2/%3)").arg(chapter).arg(i).arg(parts);
    return names;
}

std::optional<SourceHadithBook> readHadithBook(const QString& folder)
{
    const QStringList files = chapterFilesInOrder(folder);
    if (files.isEmpty())
        return std::nullopt;
    SourceHadithBook book;
    for (const QString& file : files) {
        const QJsonObject root = readJsonFile(file).object();
        const QJsonObject meta = root.value(QLatin1String("metadata")).toObject();
        // All four fields are read again from each file until one supplies an English title; after
        // that they stay fixed.
        if (book.titleEn.isEmpty()) {
            const QJsonObject en = meta.value(QLatin1String("english")).toObject();
            const QJsonObject ar = meta.value(QLatin1String("arabic")).toObject();
            book.titleEn = en.value(QLatin1String("title")).toString().trimmed();
            book.authorEn = en.value(QLatin1String("author")).toString().trimmed();
            book.titleAr = ar.value(QLatin1String("title")).toString().trimmed();
            book.authorAr = ar.value(QLatin1String("author")).toString().trimmed();
        }
        const QJsonObject ch = root.value(QLatin1String("chapter")).toObject();
        SourceChapter chapter;
        chapter.key = QFileInfo(file).completeBaseName();
        chapter.titleEn = ch.value(QLatin1String("english")).toString().trimmed();
        chapter.titleAr = ch.value(QLatin1String("arabic")).toString().trimmed();
        for (const QJsonValue& v : root.value(QLatin1String("hadiths")).toArray()) {
            const QJsonObject h = v.toObject();
            const QJsonObject en = h.value(QLatin1String("english")).toObject();
            SourceHadith hadith;
            // toInt() gives 0 for a missing or non-numeric value, which writeHadithChapter() takes
            // as "no number".
            hadith.idInBook = h.value(QLatin1String("idInBook")).toInt();
            hadith.arabic = tidyArabic(h.value(QLatin1String("arabic")).toString());
            const QString narrator = tidyEnglish(en.value(QLatin1String("narrator")).toString());
            const QString body = tidyEnglish(en.value(QLatin1String("text")).toString());
            // The line break is added only when both parts exist, so the text never starts or ends
            // with an empty line.
            hadith.english = narrator.isEmpty() ? body : body.isEmpty() ? narrator : narrator + QLatin1Char('\n') + body;
            // Skipping a hadith does not renumber the others, because each carries the archive's
            // own idInBook.
            if (hadith.arabic.isEmpty() && hadith.english.isEmpty())
                continue;
            chapter.hadiths.push_back(std::move(hadith));
        }
        // A chapter is kept even if no hadith remains in it, so chapter positions still match the
        // files.
        book.chapters.push_back(std::move(chapter));
    }
    return book;
}

} // namespace kalimor::content
