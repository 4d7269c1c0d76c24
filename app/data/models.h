#pragma once

// The records that Repo builds from database rows. All of them are plain,
// immutable values: made once by a row reader, never changed afterwards.
// Whole numbers that name a place (surah, verse, position) are `int`; row ids
// are `qint64`.

#include <QJsonObject>
#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/core/marking.h"

namespace kalimor {

class Row;

// Surah numbers that come from rows or input are checked with this before
// they index anything.
constexpr bool isValidSurah(qint64 surah)
{
    return surah >= 1 && surah <= 114;
}

// A verse: surah 1..114, verse from 1.
struct VerseRef {
    int surah = 1;
    int ayah = 1;
    friend bool operator==(const VerseRef&, const VerseRef&) = default;
};

// Where a verse lies in the two divisions of the Quran.
struct JuzPage {
    int juz = 1;
    int page = 1;
    friend bool operator==(const JuzPage&, const JuzPage&) = default;
};

struct Surah {
    int id = 0;
    QString nameAr;
    QString nameTranslit;
    QString nameDe;
    int ayahCount = 0;
    QString revelation;

    // "mekkanisch" for exactly "Meccan", otherwise "medinensisch".
    QString revelationDe() const;

    static Surah fromRow(const Row& row);
};

struct QuranWord {
    int surah = 0;
    int ayah = 0;
    int pos = 0;
    QString textAr;
    std::optional<QString> textIndopak;
    std::optional<QString> rootAr;
    std::optional<QString> rootBw;
    std::optional<QString> lemmaAr;
    std::optional<QString> posTag;
    std::optional<QString> features;
    std::optional<QString> glossDe;
    std::optional<QString> glossEn;
    std::optional<QString> translit;

    static QuranWord fromRow(const Row& row);
};

// One surah's words grouped by verse, verses ascending, words in `pos` order.
using SurahWords = std::map<int, std::vector<QuranWord>>;
// Shared and immutable: the word cache and every caller hold the same instance,
// so evicting a surah never invalidates what a caller still holds.
using SurahWordsPtr = std::shared_ptr<const SurahWords>;

struct TranslationInfo {
    QString key;
    QString lang;
    QString name;

    static TranslationInfo fromRow(const Row& row);
};

struct TafsirInfo {
    QString key;
    QString title;
    QString author;
    QString lang;

    static TafsirInfo fromRow(const Row& row);
};

// A tafsir's title up to its first "(", trimmed: the author's name and dates
// that follow are too long for a heading, a tab title or a chip.
QString shortTafsirTitle(const QString& title);

struct Category {
    QString slug;
    QString nameDe;

    static Category fromRow(const Row& row);
};

struct Book {
    qint64 id = 0;
    QString slug;
    QString category;
    QString title;
    std::optional<QString> titleAr;
    QString author;
    std::optional<QString> authorDates;
    QString lang;
    QString source;
    bool isSample = false; // the column holds exactly 1
    QString kind;          // "book" when the column is NULL; "hadith" for a collection

    bool isHadithCollection() const { return kind == QLatin1String("hadith"); }

    static Book fromRow(const Row& row);
};

struct Chapter {
    qint64 id = 0;
    QString title;

    static Chapter fromRow(const Row& row);
};

struct Section {
    qint64 id = 0;
    qint64 bookId = 0;
    std::optional<QString> heading;
    QString content;
    std::optional<QString> contentAr;
    std::optional<QString> anchorKind;

    // The section has an Arabic side that is not blank.
    bool isBilingual() const;

    static Section fromRow(const Row& row);
};

// A text with the language it is in ("de", "en").
struct LanguageText {
    QString text;
    QString lang;
    friend bool operator==(const LanguageText&, const LanguageText&) = default;
};

struct Hadith {
    qint64 id = 0;
    qint64 bookId = 0;
    QString division; // "" when NULL
    int hadithNo = 0; // 0 when NULL
    QString arabic;   // "" when NULL
    QString english;  // "" when NULL
    std::optional<QString> german;
    std::optional<QString> grade;

    // German when it is not blank, else English when it is not blank, else
    // nothing. The text is the field itself, untrimmed.
    std::optional<LanguageText> preferredTranslation() const;

    static Hadith fromRow(const Row& row);
};

struct SearchHit {
    QString kind; // "ayah", "translation", "section" or "hadith"
    QString title;
    QString snippet;
    std::optional<qint64> bookId;
    std::optional<qint64> sectionId;
    std::optional<qint64> hadithId;
    std::optional<int> surah;
    std::optional<int> ayah;
};

struct Annotation {
    qint64 id = 0;
    QString docKey;
    QString kind;
    QString color;
    QString snippet;
    std::optional<QString> note;

    // A note that is not blank.
    bool hasNote() const;
    // The stored kind and colour as drawn: a kind that is no marking draws
    // as a highlight, an unknown colour as gold.
    MarkingKind markingKind() const;
    MarkingColor markingColor() const { return markingColorFromName(color); }

    static Annotation fromRow(const Row& row);
};

struct WordSense {
    std::optional<QString> rootBw;
    std::optional<QString> rootAr;
    std::optional<QString> lemma;
    std::optional<QString> glossDe;
    std::optional<QString> glossEn;
    std::optional<QString> glossLexicon;
    std::optional<QString> headword;

    // Every field from this sense when present (an empty text is present),
    // otherwise from `other`.
    WordSense merge(const WordSense& other) const;
};

struct WordArticle {
    std::optional<QString> title;
    QList<QJsonObject> blocks;
};

// A stored JSON body that is not in the form the content is built in.
class DataFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes a stored body of structured blocks: a JSON object whose member
// "blocks" is a list of objects. Throws DataFormatError for anything else.
QList<QJsonObject> decodeBlocks(const QString& json);

} // namespace kalimor
