#pragma once

// The word section of the context panel: the selected Quran word large,
// with its transliteration, meaning, root and lemma, its i'rab labels, the
// way into the word study, and — for a word with a root — the root's
// occurrences in the whole Quran and its family of lemmas, each list built
// only while it is open. A word's root count and article are read once
// (WordReads keeps the root's reads, the article is kept per word). The
// view is ContextPanelWord.qml.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

#include "app/core/cell.h"
#include "app/data/models.h"
#include "app/features/study/word_study/word_reads.h"
#include "app/features/study/word_study/word_study_screen.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// Every word of the root, so that the list holds all its occurrences.
inline constexpr int kPanelOccurrenceLimit = 100000;

// One occurrence of the selected word's root.
struct WordOccurrence {
    QuranWord word;
    // The surah's German name; empty when the content lacks the surah.
    QString surahName;
    // The selected word itself.
    bool selected = false;
};

// Roles: reference ("2:255"), surahName, textAr, selected.
class WordOccurrenceList : public RecordList<WordOccurrence> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The occurrences come from the context panel's word section")
public:
    enum Role { ReferenceRole = Qt::UserRole + 1, SurahNameRole, TextArRole, SelectedRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const WordOccurrence& row, int role) const override;
    QString keyOf(const WordOccurrence& row) const override;
    bool sameContent(const WordOccurrence& a, const WordOccurrence& b) const override;
};

class ContextPanelWordState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasWord READ hasWord NOTIFY wordChanged)
    Q_PROPERTY(QString textAr READ textAr NOTIFY wordChanged)
    // Each empty when the word has none.
    Q_PROPERTY(QString translit READ translit NOTIFY wordChanged)
    // The German gloss, else the English one.
    Q_PROPERTY(QString meaning READ meaning NOTIFY wordChanged)
    // The Arabic root's letters with single blanks between them.
    Q_PROPERTY(QString rootLetters READ rootLetters NOTIFY wordChanged)
    Q_PROPERTY(QString lemma READ lemma NOTIFY wordChanged)
    Q_PROPERTY(QStringList irabLabels READ irabLabels NOTIFY wordChanged)
    // The word has a Buckwalter root: the root study, the count and the lists.
    Q_PROPERTY(bool hasRootStudy READ hasRootStudy NOTIFY wordChanged)
    // The dictionary has an article for the word.
    Q_PROPERTY(bool hasArticle READ hasArticle NOTIFY wordChanged)
    Q_PROPERTY(QString studyTitle READ studyTitle NOTIFY wordChanged)
    Q_PROPERTY(QString studySubtitle READ studySubtitle NOTIFY wordChanged)
    // How often the root occurs in the Quran.
    Q_PROPERTY(int rootCount READ rootCount NOTIFY wordChanged)
    // "<count> VORKOMMEN".
    Q_PROPERTY(QString occurrencesLabel READ occurrencesLabel NOTIFY wordChanged)
    // "WURZELFAMILIE (LEXIKON)".
    Q_PROPERTY(QString lexiconLabel READ lexiconLabel CONSTANT)
    Q_PROPERTY(bool occurrencesOpen READ occurrencesOpen NOTIFY openChanged)
    Q_PROPERTY(bool lexiconOpen READ lexiconOpen NOTIFY openChanged)
    // Filled only while their section is open.
    Q_PROPERTY(kalimor::WordOccurrenceList* occurrences READ occurrences CONSTANT)
    Q_PROPERTY(kalimor::FamilyChipList* family READ family CONSTANT)

public:
    explicit ContextPanelWordState(QObject* parent = nullptr);

    bool hasWord() const { return word_.has_value(); }
    QString textAr() const { return word_ ? word_->textAr : QString(); }
    QString translit() const;
    QString meaning() const;
    QString rootLetters() const;
    QString lemma() const;
    QStringList irabLabels() const { return irabLabels_; }
    bool hasRootStudy() const { return !rootBw().isEmpty(); }
    bool hasArticle() const { return hasArticle_; }
    QString studyTitle() const;
    QString studySubtitle() const;
    int rootCount() const { return rootCount_; }
    QString occurrencesLabel() const;
    static QString lexiconLabel();
    bool occurrencesOpen() const { return occurrencesOpen_; }
    bool lexiconOpen() const { return lexiconOpen_; }
    WordOccurrenceList* occurrences() { return &occurrences_; }
    FamilyChipList* family() { return &family_; }

    // The root study of the word's root, labelled with the Arabic root.
    Q_INVOKABLE void openRootStudy();
    Q_INVOKABLE void pronounce();
    // Clears the selected word, which removes the section.
    Q_INVOKABLE void close();
    // The word study of the lemma (else the word) with the word's root.
    Q_INVOKABLE void openWordStudy();
    Q_INVOKABLE void toggleOccurrences();
    Q_INVOKABLE void toggleLexicon();
    // An occurrence row: its surah on the active Quran tab, then its verse
    // as the context verse, then its word as the selected word.
    Q_INVOKABLE void openOccurrence(int row);

Q_SIGNALS:
    void wordChanged();
    void openChanged();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    void readWord();
    void readLists();
    QString rootBw() const;
    bool articleFor(const QuranWord& word);

    WordReads reads_;
    // Whether an article exists, per word (surah:ayah:pos).
    QHash<QString, bool> articles_;
    std::optional<QuranWord> word_;
    QStringList irabLabels_;
    bool hasArticle_ = false;
    int rootCount_ = 0;
    bool occurrencesOpen_ = false;
    bool lexiconOpen_ = false;
    WordOccurrenceList occurrences_;
    FamilyChipList family_;
    // The root whose rows the lists hold.
    QString listedRoot_;
};

} // namespace kalimor
