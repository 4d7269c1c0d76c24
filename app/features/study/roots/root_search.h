#pragma once

// The root-analysis tab's C++ side: the roots matching the query with their
// frequency, and for the picked root its full count and first occurrences,
// each leading into the Quran reader. The query and the pick live in two
// application-wide cells (QuranProviders), so a tab opened again shows the
// last search; the field's own text is the view's and starts empty. The view
// is RootSearchScreen.qml beside this file.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "app/data/repo.h"
#include "app/features/study/word_study/word_reads.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// One matching root as its result row shows it.
struct RootResult {
    Repo::RootHit hit;
    bool picked = false;

    bool operator==(const RootResult& other) const
    {
        return hit.rootBw == other.hit.rootBw && hit.rootAr == other.hit.rootAr && hit.count == other.hit.count
               && picked == other.picked;
    }
};

// Roles: rootBw, letters (the Arabic root's letters with single blanks),
// countLabel ("412×"), picked (whether it is the picked root).
class RootResultList : public RecordList<RootResult> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root results come from the root search")
public:
    enum Role { RootBwRole = Qt::UserRole + 1, LettersRole, CountLabelRole, PickedRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const RootResult& result, int role) const override;
    QString keyOf(const RootResult& result) const override { return result.hit.rootBw; }
};

// One occurrence of the picked root.
struct RootOccurrence {
    int surah = 0;
    int ayah = 0;
    int pos = 0;
    QString textAr;
    // The surah's German name; empty when the surah is not in the table.
    QString surahName;
    bool operator==(const RootOccurrence&) const = default;
};

// Roles: reference ("2:255"), surahName, textAr.
class RootOccurrenceList : public RecordList<RootOccurrence> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The occurrences come from the root search")
public:
    enum Role { ReferenceRole = Qt::UserRole + 1, SurahNameRole, TextArRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const RootOccurrence& occurrence, int role) const override;
    QString keyOf(const RootOccurrence& occurrence) const override;
};

class RootSearchScreenState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query NOTIFY changed)
    // Whether the results column stands: the trimmed query is not empty.
    Q_PROPERTY(bool showResults READ showResults NOTIFY changed)
    Q_PROPERTY(kalimor::RootResultList* results READ results CONSTANT)
    Q_PROPERTY(bool hasPick READ hasPick NOTIFY changed)
    Q_PROPERTY(QString selectedRoot READ selectedRoot NOTIFY changed)
    // The picked root's first occurrences, in Quran order.
    Q_PROPERTY(kalimor::RootOccurrenceList* occurrences READ occurrences CONSTANT)
    // All occurrences of the picked root, not only the listed ones.
    Q_PROPERTY(int occurrenceCount READ occurrenceCount NOTIFY changed)
    Q_PROPERTY(QString occurrencesHeading READ occurrencesHeading NOTIFY changed)
    // How many occurrences the list holds, at most kOccurrenceLimit.
    Q_PROPERTY(int shownOccurrenceCount READ shownOccurrenceCount NOTIFY changed)
    // Below the list when it holds fewer than all occurrences, so that the
    // cut is not taken for the end; empty otherwise.
    Q_PROPERTY(QString moreOccurrencesHint READ moreOccurrencesHint NOTIFY changed)
    Q_PROPERTY(QStringList exampleRoots READ exampleRoots CONSTANT)

public:
    static constexpr int kOccurrenceLimit = 300;

    explicit RootSearchScreenState(QObject* parent = nullptr);

    QString query() const;
    bool showResults() const;
    RootResultList* results() { return &results_; }
    bool hasPick() const;
    QString selectedRoot() const;
    RootOccurrenceList* occurrences() { return &occurrences_; }
    int occurrenceCount() const { return occurrenceCount_; }
    QString occurrencesHeading() const;
    int shownOccurrenceCount() const { return int(occurrences_.count()); }
    QString moreOccurrencesHint() const;
    static QStringList exampleRoots();

    // The field changed: the query becomes its text without blanks, and the
    // pick is cleared.
    Q_INVOKABLE void setQuery(const QString& text);
    Q_INVOKABLE void pick(const QString& rootBw);
    // An example chip: searches its root; the field keeps its text.
    Q_INVOKABLE void chooseExample(const QString& root);
    // Opens the occurrence's surah at its start and makes its verse the
    // context verse; the selected word stays.
    Q_INVOKABLE void openOccurrence(int row);

Q_SIGNALS:
    void changed();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;

private:
    void setSearch(const QString& query);
    const std::vector<Repo::RootHit>& hitsFor(const QString& trimmed);

    WordReads reads_;
    // The content never changes while the program runs: a query typed again
    // (a blank removed and put back) is not asked twice.
    QHash<QString, std::vector<Repo::RootHit>> hits_;
    RootResultList results_;
    RootOccurrenceList occurrences_;
    int occurrenceCount_ = 0;
};

} // namespace kalimor
