#pragma once

// The tab strip as QML sees it: the tabs as a list model, the active tab, and
// the openers of the tab model as invokables.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/core/qml_preset.h"
#include "app/state/qml/tab_list_model.h"
#include "app/state/workspace_providers.h"

class QQmlEngine;
class QJSEngine;

namespace kalimor {

class Tabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(kalimor::TabListModel* model READ model CONSTANT)
    Q_PROPERTY(QString activeId READ activeId NOTIFY activeIdChanged)
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY activeIndexChanged)
    // The TabKind name of the active tab ("library", "quran", ...).
    Q_PROPERTY(QString activeKind READ activeKind NOTIFY activeKindChanged)

public:
    explicit Tabs(WorkspaceProviders& workspace, QObject* parent = nullptr);

    static Tabs* create(QQmlEngine*, QJSEngine*) { return QmlPreset<Tabs>::take(); }

    TabListModel* model() { return &model_; }
    QString activeId() const { return activeId_; }
    int activeIndex() const { return activeIndex_; }
    QString activeKind() const { return activeKind_; }

    // A surah outside 1..114 or a verse outside 1..286 is ignored; 0 for an
    // optional id or verse means none.
    Q_INVOKABLE void openQuran(int surah, const QString& title, int ayah = 1);
    Q_INVOKABLE void openBook(int bookId, const QString& title, bool hadithCollection, int hadithId = 0,
                              int sectionId = 0);
    Q_INVOKABLE void openTafsir(const QString& tafsirKey, const QString& title, int surah, int ayah = 0);
    Q_INVOKABLE void openTafsirSplit(const QString& tafsirKey, const QString& title, int surah, int ayah);
    Q_INVOKABLE void openSearch(const QString& query);
    Q_INVOKABLE void openWordStudy(const QString& query, const QString& rootBw = QString());
    Q_INVOKABLE void openRootStudy(const QString& rootBw, const QString& label);
    Q_INVOKABLE void openRoots();
    Q_INVOKABLE void openLibrary();
    Q_INVOKABLE void openNotes();
    Q_INVOKABLE void openHandbuch();
    Q_INVOKABLE void activate(const QString& tabId);
    Q_INVOKABLE void close(const QString& tabId);

Q_SIGNALS:
    void activeIdChanged();
    void activeIndexChanged();
    void activeKindChanged();

private:
    void sync();

    WorkspaceProviders& w_;
    TabListModel model_;
    QString activeId_;
    int activeIndex_ = 0;
    QString activeKind_;
};

} // namespace kalimor
