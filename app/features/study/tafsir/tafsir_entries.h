#pragma once

// The entries of one commentary for one surah: how they are loaded (the
// commentary's texts and the verses' texts), how an entry's shown form is
// made from its stored texts, and the list model of the visible entries the
// tafsir tab shows.

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include "app/core/record_list_model.h"
#include "app/features/study/tafsir/tafsir_body.h"

namespace kalimor {

class Repo;

// One verse of the page: a verse that holds a commentary text (the first of
// its group), never changed once loaded.
struct TafsirEntry {
    int ayah = 0;
    QString ayahText;   // empty when the verse has none
    QString tafsirText; // the plain text, also when the body is structured
    // The structured form as stored, none when the verse has none.
    std::optional<QString> textStruct;

    // How the entry is shown, made from its texts the first time it is
    // asked for: a page shows a few entries of a surah's hundreds at a time,
    // and decoding the structured forms is most of a page's load. A
    // malformed structured form costs only its verse, which then shows its
    // plain text.
    const TafsirBody& body() const;

    // What `body` made; nothing before its first call.
    mutable std::optional<TafsirBody> madeBody;
};

// The entries of the surah in verse order: two queries (the commentary, the
// verse texts), verses beyond `ayahCount` left out.
QList<TafsirEntry> loadTafsirEntries(Repo& repo, const QString& tafsirKey, int surah, int ayahCount);

// A visible entry as a row.
struct TafsirEntryRow {
    std::shared_ptr<const TafsirEntry> entry;
    QString shownKey;
    int surah = 0;
    bool highlighted = false;
    bool isLast = false;

    QString ayahDocKey() const;
    QString bodyDocKey() const;
    // The same loaded entry under the same keys and flags.
    bool operator==(const TafsirEntryRow& other) const;
};

// Roles: ayah (number), ayahText, tafsirText, highlighted, isLast,
// ayahDocKey ("tafsir-ayah:<key>:<surah>:<ayah>"), bodyDocKey
// ("tafsir:<key>:<surah>:<ayah>"), bodyKind ("struct", "mixed", "plain"),
// pieces (list of {text, style}, style "h", "ar", "ref" or "lat"; empty for
// a plain body), plainText (the stored text for a plain body, else "").
class TafsirEntryList : public RecordList<TafsirEntryRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The entries come from the tafsir tab")
public:
    enum Role {
        AyahRole = Qt::UserRole + 1,
        AyahTextRole,
        TafsirTextRole,
        HighlightedRole,
        IsLastRole,
        AyahDocKeyRole,
        BodyDocKeyRole,
        BodyKindRole,
        PiecesRole,
        PlainTextRole
    };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const TafsirEntryRow& row, int role) const override;
    QString keyOf(const TafsirEntryRow& row) const override { return row.bodyDocKey(); }
};

} // namespace kalimor
