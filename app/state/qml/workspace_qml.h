/*
 * Declares the single object through which QML reads and changes the workspace. Most properties
 * are thin views on a cell: the getter reads it, the setter writes it, and the signal comes from
 * the listener set up in the constructor, not from the setter. The active tab is the exception,
 * held in cached fields that syncTabs() refreshes. The two models are constant pointers whose rows
 * change, so QML follows them through model signals instead of a property signal.
 */
#pragma once

// The workspace cells as QML sees them: the tab strip and the split columns as
// list models, the active tab, the layout cells of the shell, the selected
// verse, the marking tool and the change counters, with the tab openers as
// invokables. Every property's NOTIFY is driven by its cell, one signal per
// fact; setters write the cell, which ignores an equal value.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/core/qml_preset.h"
#include "app/state/qml/tab_list_model.h"
#include "app/state/workspace_providers.h"

// Only pointers to the engines appear here, in create(), so forward declarations are enough.
class QQmlEngine;
class QJSEngine;

namespace kalimor {

// Several properties share a signal where they derive from one cell: splitCount and canAddSplit on
// splitTabsChanged, the three verse properties on contextAyahChanged, the three tool properties on
// annotationToolChanged. A new property derived from a cell must name that cell's signal, or QML
// bindings to it go stale.
class Workspace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(kalimor::TabListModel* tabs READ tabs CONSTANT)
    Q_PROPERTY(kalimor::TabListModel* splitTabs READ splitTabs CONSTANT)
    Q_PROPERTY(QString activeId READ activeId NOTIFY activeIdChanged)
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY activeIndexChanged)
    Q_PROPERTY(QString activeKind READ activeKind NOTIFY activeKindChanged)
    Q_PROPERTY(int splitCount READ splitCount NOTIFY splitTabsChanged)
    Q_PROPERTY(bool canAddSplit READ canAddSplit NOTIFY splitTabsChanged)
    Q_PROPERTY(QList<qreal> splitFlex READ splitFlex WRITE setSplitFlex NOTIFY splitFlexChanged)

    Q_PROPERTY(qreal leftPaneWidth READ leftPaneWidth WRITE setLeftPaneWidth NOTIFY leftPaneWidthChanged)
    Q_PROPERTY(qreal rightPaneWidth READ rightPaneWidth WRITE setRightPaneWidth NOTIFY rightPaneWidthChanged)
    Q_PROPERTY(QString contextMode READ contextMode WRITE setContextMode NOTIFY contextModeChanged)
    // The selected verse: hasContextAyah, and its surah and verse (0 when none).
    Q_PROPERTY(bool hasContextAyah READ hasContextAyah NOTIFY contextAyahChanged)
    Q_PROPERTY(int contextSurah READ contextSurah NOTIFY contextAyahChanged)
    Q_PROPERTY(int contextAyah READ contextAyah NOTIFY contextAyahChanged)
    Q_PROPERTY(bool contextCollapsed READ contextCollapsed WRITE setContextCollapsed NOTIFY contextCollapsedChanged)
    Q_PROPERTY(bool bottomTranslationOpen READ bottomTranslationOpen WRITE setBottomTranslationOpen NOTIFY bottomTranslationOpenChanged)
    Q_PROPERTY(int rightPanelTab READ rightPanelTab WRITE setRightPanelTab NOTIFY rightPanelTabChanged)
    Q_PROPERTY(bool lexiconOpen READ lexiconOpen WRITE setLexiconOpen NOTIFY lexiconOpenChanged)
    Q_PROPERTY(bool tafsirSectionOpen READ tafsirSectionOpen WRITE setTafsirSectionOpen NOTIFY tafsirSectionOpenChanged)
    Q_PROPERTY(bool occurrencesOpen READ occurrencesOpen WRITE setOccurrencesOpen NOTIFY occurrencesOpenChanged)
    Q_PROPERTY(bool leftPaneCollapsed READ leftPaneCollapsed WRITE setLeftPaneCollapsed NOTIFY leftPaneCollapsedChanged)
    Q_PROPERTY(bool leftDrawerOpen READ leftDrawerOpen WRITE setLeftDrawerOpen NOTIFY leftDrawerOpenChanged)
    Q_PROPERTY(bool rightDrawerOpen READ rightDrawerOpen WRITE setRightDrawerOpen NOTIFY rightDrawerOpenChanged)
    Q_PROPERTY(bool zenMode READ zenMode WRITE setZenMode NOTIFY zenModeChanged)
    // The active marking tool: hasAnnotationTool, its colour and kind ("" when none).
    Q_PROPERTY(bool hasAnnotationTool READ hasAnnotationTool NOTIFY annotationToolChanged)
    Q_PROPERTY(QString annotationToolColor READ annotationToolColor NOTIFY annotationToolChanged)
    Q_PROPERTY(QString annotationToolKind READ annotationToolKind NOTIFY annotationToolChanged)
    Q_PROPERTY(int notesTick READ notesTick NOTIFY notesTickChanged)
    Q_PROPERTY(int bookmarkTick READ bookmarkTick NOTIFY bookmarkTickChanged)
    Q_PROPERTY(int highlightTick READ highlightTick NOTIFY highlightTickChanged)
    Q_PROPERTY(int marksTick READ marksTick NOTIFY marksTickChanged)

public:
    // Keeps a reference to `workspace`, which must therefore outlive this object. On return the
    // models and the active tab already hold the current state.
    explicit Workspace(WorkspaceProviders& workspace, QObject* parent = nullptr);

    // The hook the QML engine calls for a singleton. The engine could not build the object itself,
    // since the constructor needs a WorkspaceProviders, so an instance is fetched from QmlPreset.
    static Workspace* create(QQmlEngine*, QJSEngine*) { return QmlPreset<Workspace>::take(); }

    // The model belongs to this object; QML may keep the pointer only as long as the singleton
    // lives.
    TabListModel* tabs() { return &tabs_; }
    TabListModel* splitTabs() { return &splitTabs_; }
    // Reads the cached copy, so between a change of the tab cell and the end of syncTabs() it can
    // still give the previous tab.
    QString activeId() const { return activeId_; }
    int activeIndex() const { return activeIndex_; }
    QString activeKind() const { return activeKind_; }
    int splitCount() const;
    // Derived from the split count on each read, and therefore notified by splitTabsChanged. It
    // turns false once the count reaches kMaxSplitColumns. It only informs QML: addSplitColumn()
    // in this class does not consult it.
    bool canAddSplit() const { return splitCount() < kMaxSplitColumns; }
    QList<qreal> splitFlex() const;
    // Takes one share more than there are split columns, each above zero; a list that breaks
    // either rule is dropped whole, so no partial update can occur. With one split column, {3, 1}
    // is stored and {1} is ignored.
    void setSplitFlex(const QList<qreal>& flex);

    qreal leftPaneWidth() const { return w_.leftPaneWidthProvider.get(); }
    // Width setters pass the value on as given; no range is applied at this level.
    void setLeftPaneWidth(qreal v) { w_.leftPaneWidthProvider.set(v); }
    qreal rightPaneWidth() const { return w_.rightPaneWidthProvider.get(); }
    void setRightPaneWidth(qreal v) { w_.rightPaneWidthProvider.set(v); }
    QString contextMode() const;
    // Expects one of the names that contextMode() can return, in the same spelling and case.
    void setContextMode(const QString& name);
    // The cell holds an optional verse. This is the direct test for a selection; contextSurah and
    // contextAyah give 0 without one.
    bool hasContextAyah() const { return w_.contextAyahProvider.get().has_value(); }
    int contextSurah() const;
    int contextAyah() const;
    bool contextCollapsed() const { return w_.contextCollapsedProvider.get(); }
    void setContextCollapsed(bool v) { w_.contextCollapsedProvider.set(v); }
    bool bottomTranslationOpen() const { return w_.bottomTranslationOpenProvider.get(); }
    void setBottomTranslationOpen(bool v) { w_.bottomTranslationOpenProvider.set(v); }
    int rightPanelTab() const { return w_.rightPanelTabProvider.get(); }
    // Defined out of line because it checks the range first, unlike the plain boolean setters
    // around it.
    void setRightPanelTab(int tab);
    bool lexiconOpen() const { return w_.lexiconOpenProvider.get(); }
    void setLexiconOpen(bool v) { w_.lexiconOpenProvider.set(v); }
    bool tafsirSectionOpen() const { return w_.tafsirSectionOpenProvider.get(); }
    void setTafsirSectionOpen(bool v) { w_.tafsirSectionOpenProvider.set(v); }
    bool occurrencesOpen() const { return w_.occurrencesOpenProvider.get(); }
    void setOccurrencesOpen(bool v) { w_.occurrencesOpenProvider.set(v); }
    bool leftPaneCollapsed() const { return w_.leftPaneCollapsedProvider.get(); }
    void setLeftPaneCollapsed(bool v) { w_.leftPaneCollapsedProvider.set(v); }
    bool leftDrawerOpen() const { return w_.leftDrawerOpenProvider.get(); }
    void setLeftDrawerOpen(bool v) { w_.leftDrawerOpenProvider.set(v); }
    bool rightDrawerOpen() const { return w_.rightDrawerOpenProvider.get(); }
    void setRightDrawerOpen(bool v) { w_.rightDrawerOpenProvider.set(v); }
    bool zenMode() const { return w_.zenModeProvider.get(); }
    void setZenMode(bool v) { w_.zenModeProvider.set(v); }
    // Tests the optional itself and not its texts, since a tool may carry an empty colour or kind.
    bool hasAnnotationTool() const { return w_.annotationToolProvider.get().has_value(); }
    QString annotationToolColor() const;
    QString annotationToolKind() const;
    // The tick counters have no setter here, so QML can only observe them. A binding that reads
    // one is evaluated again when the counter changes, even if it does not use the number.
    int notesTick() const { return w_.notesTickProvider.get(); }
    int bookmarkTick() const { return w_.bookmarkTickProvider.get(); }
    int highlightTick() const { return w_.highlightTickProvider.get(); }
    int marksTick() const { return w_.marksTickProvider.get(); }

    // The selected verse; numbers that name no verse are ignored.
    Q_INVOKABLE void setContextVerse(int surah, int ayah);
    // Clears the optional, after which hasContextAyah is false and both numbers read 0.
    Q_INVOKABLE void clearContextVerse();
    Q_INVOKABLE void setAnnotationTool(const QString& color, const QString& kind);
    Q_INVOKABLE void clearAnnotationTool();

    // Tab openers. A surah outside 1..114 or a verse outside 1..286 is ignored;
    // 0 for an optional id or verse means none.
    Q_INVOKABLE void openQuran(int surah, const QString& title, int ayah = 1);
    // Ids of 0 or below for `hadithId` and `sectionId` are passed on as "none"; `bookId` is passed
    // on unchanged.
    Q_INVOKABLE void openBook(int bookId, const QString& title, bool hadithCollection, int hadithId = 0,
                              int sectionId = 0);
    Q_INVOKABLE void openTafsir(const QString& tafsirKey, const QString& title, int surah, int ayah = 0);
    // Has no default for the verse, because a verse is required here.
    Q_INVOKABLE void openTafsirSplit(const QString& tafsirKey, const QString& title, int surah, int ayah);
    Q_INVOKABLE void openSearch(const QString& query);
    Q_INVOKABLE void openWordStudy(const QString& query, const QString& rootBw = QString());
    Q_INVOKABLE void openRootStudy(const QString& rootBw, const QString& label);
    Q_INVOKABLE void openRoots();
    Q_INVOKABLE void openLibrary();
    Q_INVOKABLE void openNotes();
    Q_INVOKABLE void openHandbuch();
    // Activating or closing a tab changes no field of this object directly. The id goes to the tab
    // provider, and the new state arrives through syncTabs().
    Q_INVOKABLE void activate(const QString& tabId);
    Q_INVOKABLE void close(const QString& tabId);
    // Sends the strip's tab with that id to a new split column.
    Q_INVOKABLE void addSplitColumn(const QString& tabId);
    // The index is a position among the split columns, not a row of the tab strip.
    Q_INVOKABLE void removeSplitColumn(int index);
    Q_INVOKABLE void closeSplitColumns();

Q_SIGNALS:
    void activeIdChanged();
    void activeIndexChanged();
    void activeKindChanged();
    // Fires on a change of the split list, which need not change its length, so handlers should
    // not assume that splitCount differs.
    void splitTabsChanged();
    void splitFlexChanged();
    void leftPaneWidthChanged();
    void rightPaneWidthChanged();
    void contextModeChanged();
    void contextAyahChanged();
    void contextCollapsedChanged();
    void bottomTranslationOpenChanged();
    void rightPanelTabChanged();
    void lexiconOpenChanged();
    void tafsirSectionOpenChanged();
    void occurrencesOpenChanged();
    void leftPaneCollapsedChanged();
    void leftDrawerOpenChanged();
    void rightDrawerOpenChanged();
    void zenModeChanged();
    void annotationToolChanged();
    void notesTickChanged();
    void bookmarkTickChanged();
    void highlightTickChanged();
    void marksTickChanged();

private:
    // Must run after each change of the tab cell, as it is the only place that updates tabs_ and
    // the three cached fields below.
    void syncTabs();

    // Shared state, not owned: other holders of the same providers change the same cells, and
    // their changes arrive here through the listeners.
    WorkspaceProviders& w_;
    TabListModel tabs_;
    TabListModel splitTabs_;
    QString activeId_;
    // Overwritten by the first syncTabs() in the constructor; if the active tab is at row 0, the
    // value already matches and no signal is emitted.
    int activeIndex_ = 0;
    QString activeKind_;
};

} // namespace kalimor
