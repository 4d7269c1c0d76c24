#pragma once

// The word study's C++ side: for one Arabic word its dictionary article, its
// sense, the family of lemmas of its root and the root's occurrences, read
// through one WordReads for the life of the screen; and the ways out, into
// the root study and into the Quran reader. The view is WordStudyScreen.qml
// beside this file.

#include <QJsonArray>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "app/data/models.h"
#include "app/features/study/word_study/word_reads.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// Only this many occurrences become rows; the root study lists them all.
inline constexpr int kWordStudyShownOccurrences = 60;
// Every word of the root, so that the header can count them.
inline constexpr int kWordStudyOccurrenceLimit = 100000;

// One lemma of the root as its chip shows it.
struct FamilyChip {
    QString lemma;
    // German, else English, else "—".
    QString gloss;
    int count = 0;
    bool operator==(const FamilyChip&) const = default;
};

// Roles: lemma, gloss, countLabel ("12×").
class FamilyChipList : public RecordList<FamilyChip> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root family comes from the word study")
public:
    enum Role { LemmaRole = Qt::UserRole + 1, GlossRole, CountLabelRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const FamilyChip& chip, int role) const override;
    QString keyOf(const FamilyChip& chip) const override { return chip.lemma; }
};

// One occurrence of the root as its row shows it.
struct OccurrenceRow {
    QuranWord word;
    // The surah's German name; none when the surah table lacks it.
    std::optional<QString> surahName;

    // "<surah>:<ayah>".
    QString reference() const;
    // German, else English, else empty.
    QString gloss() const;
};

// Roles: reference ("2:255"), surahName ("" when unknown), gloss, textAr.
class OccurrenceList : public RecordList<OccurrenceRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The occurrences come from the word study")
public:
    enum Role { ReferenceRole = Qt::UserRole + 1, SurahNameRole, GlossRole, TextArRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const OccurrenceRow& row, int role) const override;
    QString keyOf(const OccurrenceRow& row) const override;
    bool sameContent(const OccurrenceRow& a, const OccurrenceRow& b) const override;
};

class WordStudyScreenState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The word studied, as the tab's query gives it.
    Q_PROPERTY(QString word READ word WRITE setWord NOTIFY wordChanged)
    // The tab's root in Buckwalter transliteration; empty for none.
    Q_PROPERTY(QString root READ root WRITE setRoot NOTIFY rootChanged)

    // What the page shows, read anew on each refresh.
    // The article's title, else the word.
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    // The root studied: the tab's, else the sense's; empty for none.
    Q_PROPERTY(QString rootBw READ rootBw NOTIFY pageChanged)
    // The Arabic root, and its letters spaced out for the chip.
    Q_PROPERTY(QString rootAr READ rootAr NOTIFY pageChanged)
    Q_PROPERTY(QString rootLetters READ rootLetters NOTIFY pageChanged)
    Q_PROPERTY(bool showsRootChip READ showsRootChip NOTIFY pageChanged)
    Q_PROPERTY(bool hasSense READ hasSense NOTIFY pageChanged)
    // The sense's German gloss, else its English one; empty for none.
    Q_PROPERTY(QString senseGloss READ senseGloss NOTIFY pageChanged)
    Q_PROPERTY(bool hasArticle READ hasArticle NOTIFY pageChanged)
    Q_PROPERTY(QJsonArray articleBlocks READ articleBlocks NOTIFY pageChanged)
    // What stands in for a missing article: "… für „<word>".".
    Q_PROPERTY(QString noArticleText READ noArticleText NOTIFY wordChanged)
    Q_PROPERTY(kalimor::FamilyChipList* family READ family CONSTANT)
    // The first occurrences only; `occurrenceCount` counts them all.
    Q_PROPERTY(kalimor::OccurrenceList* occurrences READ occurrences CONSTANT)
    Q_PROPERTY(int occurrenceCount READ occurrenceCount NOTIFY pageChanged)
    // "<n> VORKOMMEN".
    Q_PROPERTY(QString occurrencesHeader READ occurrencesHeader NOTIFY pageChanged)
    // Whether the button to the root study shows, and its label.
    Q_PROPERTY(bool showsOpenAll READ showsOpenAll NOTIFY pageChanged)
    Q_PROPERTY(QString openAllLabel READ openAllLabel NOTIFY pageChanged)

public:
    explicit WordStudyScreenState(QObject* parent = nullptr);

    QString word() const { return word_; }
    void setWord(const QString& word);
    QString root() const { return root_; }
    void setRoot(const QString& root);

    QString title() const { return title_; }
    QString rootBw() const { return rootBw_; }
    QString rootAr() const { return rootAr_; }
    QString rootLetters() const;
    bool showsRootChip() const { return !rootBw_.isEmpty() && !rootAr_.isEmpty(); }
    bool hasSense() const { return sense_.has_value(); }
    QString senseGloss() const;
    bool hasArticle() const { return article_.has_value(); }
    QJsonArray articleBlocks() const;
    QString noArticleText() const;
    FamilyChipList* family() { return &family_; }
    OccurrenceList* occurrences() { return &occurrences_; }
    int occurrenceCount() const { return occurrenceCount_; }
    QString occurrencesHeader() const;
    bool showsOpenAll() const { return occurrenceCount_ > kWordStudyShownOccurrences && !rootBw_.isEmpty(); }
    QString openAllLabel() const;

    // The root chip and the button below the rows: the root study, labelled
    // with the Arabic root (empty when unknown).
    Q_INVOKABLE void openRootStudy();
    // A row: the Quran tab at the start of its surah (when the surah is
    // known), then the occurrence as the context verse and selected word.
    Q_INVOKABLE void openOccurrence(int row);

Q_SIGNALS:
    void wordChanged();
    void rootChanged();
    void pageChanged();

protected:
    void refresh() override;

private:
    void clear();

    QString word_;
    QString root_;
    WordReads reads_;

    QString title_;
    QString rootBw_;
    QString rootAr_;
    std::optional<WordSense> sense_;
    std::optional<WordArticle> article_;
    int occurrenceCount_ = 0;
    FamilyChipList family_;
    OccurrenceList occurrences_;
};

} // namespace kalimor
