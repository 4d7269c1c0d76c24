#pragma once

// Which screen a workspace tab shows, and with what. The one place where tab
// kinds meet the screens: the tab area and every split column ask it.

#include <QHash>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

#include "app/data/models.h"
#include "app/state/workspace_providers.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

enum class TabScreen {
    empty,
    library,
    quran,
    bookReader,
    encyclopedia,
    hadithReader,
    search,
    roots,
    notes,
    tafsir,
    rootStudy,
    wordStudy,
    handbook,
};

QString tabScreenName(TabScreen screen);

struct TabContentSpec {
    Q_GADGET
    QML_VALUE_TYPE(tabContentSpec)
    QML_UNCREATABLE("A tab's content comes from TabContentTable.resolve().")
    Q_PROPERTY(QString screen READ screenName CONSTANT)
    Q_PROPERTY(QString tabId MEMBER tabId CONSTANT)
    Q_PROPERTY(int surah MEMBER surah CONSTANT)
    Q_PROPERTY(QString tafsirKey MEMBER tafsirKey CONSTANT)
    Q_PROPERTY(QString query MEMBER query CONSTANT)
    Q_PROPERTY(QString root MEMBER root CONSTANT)
    // 0 and "" without a book.
    Q_PROPERTY(int bookId READ bookId CONSTANT)
    Q_PROPERTY(QString bookTitle READ bookTitle CONSTANT)

public:
    QString screenName() const { return tabScreenName(screen); }
    int bookId() const { return book ? static_cast<int>(book->id) : 0; }
    QString bookTitle() const { return book ? book->title : QString(); }

    TabScreen screen = TabScreen::empty;
    QString tabId;
    int surah = 1;
    QString tafsirKey;
    QString query;
    QString root;
    std::optional<Book> book;
};

// `books` is null while the databases are not open: a book or hadith tab then
// shows an empty area, as does one whose book the library lacks.
TabContentSpec resolveTabContent(const WorkspaceTab& tab, const std::vector<Book>* books);

// The resolver for QML. The list of books is read once, when the databases are
// ready, not at each change of the tabs.
class TabContentTable : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    explicit TabContentTable(QObject* parent = nullptr);

    int revision() const { return revision_; }

    // The screen of a tab given by its fields (as the tab list models give
    // them: 0 and "" for none).
    Q_INVOKABLE kalimor::TabContentSpec resolve(const QString& kind, const QString& tabId, int surah, int bookId,
                                                const QString& query, const QString& tafsirKey,
                                                const QString& rootBw) const;

Q_SIGNALS:
    void changed();

protected:
    void refresh() override;

private:
    std::optional<std::vector<Book>> books_;
    int revision_ = 0;
};

} // namespace kalimor
