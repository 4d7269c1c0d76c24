#pragma once

// What the user has selected, as QML sees it: the context verse that the
// context panel and the readers follow, and the active marking tool.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/core/qml_preset.h"
#include "app/state/workspace_providers.h"

class QQmlEngine;
class QJSEngine;

namespace kalimor {

class Selection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The selected verse: hasContextAyah, and its surah and verse (0 when none).
    Q_PROPERTY(bool hasContextAyah READ hasContextAyah NOTIFY contextAyahChanged)
    Q_PROPERTY(int contextSurah READ contextSurah NOTIFY contextAyahChanged)
    Q_PROPERTY(int contextAyah READ contextAyah NOTIFY contextAyahChanged)
    // The active marking tool: hasAnnotationTool, its colour and kind ("" when none).
    Q_PROPERTY(bool hasAnnotationTool READ hasAnnotationTool NOTIFY annotationToolChanged)
    Q_PROPERTY(QString annotationToolColor READ annotationToolColor NOTIFY annotationToolChanged)
    Q_PROPERTY(QString annotationToolKind READ annotationToolKind NOTIFY annotationToolChanged)

public:
    explicit Selection(WorkspaceProviders& workspace, QObject* parent = nullptr);

    static Selection* create(QQmlEngine*, QJSEngine*) { return QmlPreset<Selection>::take(); }

    bool hasContextAyah() const { return w_.contextAyahProvider.get().has_value(); }
    int contextSurah() const;
    int contextAyah() const;
    bool hasAnnotationTool() const { return w_.annotationToolProvider.get().has_value(); }
    QString annotationToolColor() const;
    QString annotationToolKind() const;
    const std::optional<MarkingTool>& annotationTool() const { return w_.annotationToolProvider.get(); }

    // Numbers that name no verse are ignored.
    Q_INVOKABLE void setContextVerse(int surah, int ayah);
    Q_INVOKABLE void clearContextVerse();
    void setAnnotationTool(const MarkingTool& tool);
    Q_INVOKABLE void clearAnnotationTool();

Q_SIGNALS:
    void contextAyahChanged();
    void annotationToolChanged();

private:
    WorkspaceProviders& w_;
};

} // namespace kalimor
