#pragma once

// The shell's panes and reading mode as QML sees them: the side panes' widths
// and collapse flags, the drawers, zen mode, the context panel's page and open
// sections, and the Quran tab's bottom translation panel.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/core/cell_property.h"
#include "app/core/qml_preset.h"
#include "app/state/workspace_providers.h"

class QQmlEngine;
class QJSEngine;

namespace kalimor {

class Panes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    WorkspaceProviders& w_;

    KALIMOR_CELL_PROPERTY(qreal, leftPaneWidth, setLeftPaneWidth, w_.leftPaneWidthProvider)
    KALIMOR_CELL_PROPERTY(qreal, rightPaneWidth, setRightPaneWidth, w_.rightPaneWidthProvider)
    KALIMOR_CELL_PROPERTY(bool, leftPaneCollapsed, setLeftPaneCollapsed, w_.leftPaneCollapsedProvider)
    KALIMOR_CELL_PROPERTY(bool, leftDrawerOpen, setLeftDrawerOpen, w_.leftDrawerOpenProvider)
    KALIMOR_CELL_PROPERTY(bool, rightDrawerOpen, setRightDrawerOpen, w_.rightDrawerOpenProvider)
    KALIMOR_CELL_PROPERTY(bool, zenMode, setZenMode, w_.zenModeProvider)
    KALIMOR_CELL_PROPERTY(bool, contextCollapsed, setContextCollapsed, w_.contextCollapsedProvider)
    KALIMOR_CELL_PROPERTY(bool, bottomTranslationOpen, setBottomTranslationOpen, w_.bottomTranslationOpenProvider)
    KALIMOR_CELL_PROPERTY(bool, lexiconOpen, setLexiconOpen, w_.lexiconOpenProvider)
    KALIMOR_CELL_PROPERTY(bool, tafsirSectionOpen, setTafsirSectionOpen, w_.tafsirSectionOpenProvider)
    KALIMOR_CELL_PROPERTY(bool, occurrencesOpen, setOccurrencesOpen, w_.occurrencesOpenProvider)
    // The context panel's page, 0 to 3; other numbers are ignored.
    Q_PROPERTY(int rightPanelTab READ rightPanelTab WRITE setRightPanelTab NOTIFY rightPanelTabChanged)
    // "analyse", "tafsir", "lugat", "notes"; other names are ignored.
    Q_PROPERTY(QString contextMode READ contextMode WRITE setContextMode NOTIFY contextModeChanged)

public:
    explicit Panes(WorkspaceProviders& workspace, QObject* parent = nullptr);

    static Panes* create(QQmlEngine*, QJSEngine*) { return QmlPreset<Panes>::take(); }

    int rightPanelTab() const { return w_.rightPanelTabProvider.get(); }
    void setRightPanelTab(int tab);
    QString contextMode() const { return contextModeName(w_.contextModeProvider.get()); }
    void setContextMode(const QString& name);

Q_SIGNALS:
    void rightPanelTabChanged();
    void contextModeChanged();
};

} // namespace kalimor
