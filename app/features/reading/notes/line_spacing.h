#pragma once

// The line height of a selectable text: TextEdit has no `lineHeight` of its
// own, so the spacing is set on its document's blocks, again whenever the
// text changes. QML: `LineSpacing { document: edit.textDocument; factor: 1.55 }`.

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

namespace kalimor {

class LineSpacing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    // Of the font's line height; 1 is the font's own.
    Q_PROPERTY(qreal factor READ factor WRITE setFactor NOTIFY factorChanged)

public:
    using QObject::QObject;

    QQuickTextDocument* document() const { return document_; }
    void setDocument(QQuickTextDocument* document);
    qreal factor() const { return factor_; }
    void setFactor(qreal factor);

Q_SIGNALS:
    void documentChanged();
    void factorChanged();

private:
    void apply();

    QPointer<QQuickTextDocument> document_;
    QMetaObject::Connection link_;
    qreal factor_ = 1.0;
    bool applying_ = false;
};

} // namespace kalimor
