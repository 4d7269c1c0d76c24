#pragma once

// A root-study tab's C++ side: every occurrence of one root, the family of
// lemmas formed from it, and a filter over the occurrences by German gloss,
// transliteration, surah name or "surah:verse". The reads are kept for the
// screen's life (WordReads), and each occurrence's searchable texts are
// lower-cased once per root, so a keystroke in the filter only walks memory.
// The view is RootStudyScreen.qml beside this file.

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

#include "app/data/models.h"
#include "app/data/repo.h"
#include "app/features/study/word_study/word_reads.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// One occurrence with what the filter compares and what its row shows.
struct RootStudyRow {
    QuranWord word;
    bool surahKnown = false;
    // "2:255".
    QString reference;
    // The German surah name; empty when the surah is not in the table.
    QString surahName;
    // German, else English, else empty.
    QString gloss;
    // Lower-cased, empty when missing; the English gloss is not searched.
    QString glossDeLower;
    QString translitLower;
    QString surahNameLower;

    static RootStudyRow make(const QuranWord& word, const Surah* surah);
    // Whether `filter` (trimmed and lower-cased) is in one of the searched
    // texts; the empty filter matches every row.
    bool matches(const QString& filter) const;
};

// The shown occurrences. A filter change replaces the whole list at once
// (a reset): thousands of rows may come or go, and the view builds only the
// rows it scrolls to. Roles: reference, surahName, gloss, textAr.
class RootStudyOccurrenceList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The occurrences come from the root study")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { ReferenceRole = Qt::UserRole + 1, SurahNameRole, GlossRole, TextArRole };
    using QAbstractListModel::QAbstractListModel;

    int count() const { return int(shown_.size()); }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row shown at `row`; null outside the list.
    const RootStudyRow* at(int row) const;
    // Shows the rows of `all` that match `filter`; `all` stays shared with
    // the screen.
    void show(std::shared_ptr<const std::vector<RootStudyRow>> all, const QString& filter);

Q_SIGNALS:
    void countChanged();

private:
    std::shared_ptr<const std::vector<RootStudyRow>> all_;
    std::vector<int> shown_;
};

// Roles: lemma, gloss (German, else English, else "—"), countLabel ("12× ").
class RootFamilyList : public RecordList<Repo::LexiconLine> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root family comes from the root study")
public:
    enum Role { LemmaRole = Qt::UserRole + 1, GlossRole, CountLabelRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const Repo::LexiconLine& line, int role) const override;
    QString keyOf(const Repo::LexiconLine& line) const override { return line.lemma; }
    bool sameContent(const Repo::LexiconLine& a, const Repo::LexiconLine& b) const override;
};

class RootStudyScreenState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The root in Buckwalter transliteration.
    Q_PROPERTY(QString root READ root WRITE setRoot NOTIFY rootChanged)
    // The filter as compared: trimmed and lower-cased.
    Q_PROPERTY(QString filter READ filter NOTIFY filterChanged)
    // The Arabic root of the first occurrence; empty when there is none.
    Q_PROPERTY(QString rootAr READ rootAr NOTIFY loaded)
    // Its letters joined by two blanks, for the header's box.
    Q_PROPERTY(QString rootLetters READ rootLetters NOTIFY loaded)
    Q_PROPERTY(int occurrenceCount READ occurrenceCount NOTIFY loaded)
    Q_PROPERTY(int familyCount READ familyCount NOTIFY loaded)
    // "1450 Vorkommen · 40 Wortformen"; never depends on the filter.
    Q_PROPERTY(QString countsLabel READ countsLabel NOTIFY loaded)
    Q_PROPERTY(kalimor::RootFamilyList* family READ family CONSTANT)
    Q_PROPERTY(kalimor::RootStudyOccurrenceList* occurrences READ occurrences CONSTANT)

public:
    // Every occurrence: the most frequent root has under 3,000.
    static constexpr int kOccurrenceLimit = 100000;

    explicit RootStudyScreenState(QObject* parent = nullptr);

    QString root() const { return root_; }
    void setRoot(const QString& root);
    QString filter() const { return filter_; }
    QString rootAr() const { return rootAr_; }
    QString rootLetters() const;
    int occurrenceCount() const { return rows_ ? int(rows_->size()) : 0; }
    int familyCount() const { return family_.count(); }
    QString countsLabel() const;
    RootFamilyList* family() { return &family_; }
    RootStudyOccurrenceList* occurrences() { return &occurrences_; }

    // The filter field changed.
    Q_INVOKABLE void setFilter(const QString& text);
    // Opens the surah at its start when the surah is known, then makes the
    // verse the context verse and the word the selected word.
    Q_INVOKABLE void openOccurrence(int row);

Q_SIGNALS:
    void rootChanged();
    void filterChanged();
    void loaded();

protected:
    void refresh() override;

private:
    QString root_;
    QString filter_;
    QString rootAr_;
    WordReads reads_;
    std::shared_ptr<const std::vector<RootStudyRow>> rows_;
    // What `rows_` were made from, so that a refresh that changes neither
    // does not lower-case them again.
    QString rowsRoot_;
    Repo* rowsRepo_ = nullptr;
    RootFamilyList family_;
    RootStudyOccurrenceList occurrences_;
};

} // namespace kalimor
