#pragma once

// What a ReaderSearchField (ReaderSearchField.qml) shows around its text:
// the hint while the field is empty, and, only while the trimmed text is not
// empty, the hit counter ("position/count", or "0" without hits) and the
// arrows. Everything comes from the field's owner.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kalimor {

class ReaderSearchState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int matchCount READ matchCount WRITE setMatchCount NOTIFY matchesChanged)
    Q_PROPERTY(int matchPosition READ matchPosition WRITE setMatchPosition NOTIFY matchesChanged)
    Q_PROPERTY(bool hintVisible READ hintVisible NOTIFY textChanged)
    // Counter and arrows.
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY textChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY matchesChanged)
    // No hits: the counter is drawn in the error colour.
    Q_PROPERTY(bool noMatches READ noMatches NOTIFY matchesChanged)

public:
    using QObject::QObject;

    QString text() const { return text_; }
    void setText(const QString& text);
    int matchCount() const { return matchCount_; }
    void setMatchCount(int count);
    int matchPosition() const { return matchPosition_; }
    void setMatchPosition(int position);

    bool hintVisible() const { return text_.isEmpty(); }
    bool controlsVisible() const { return !text_.trimmed().isEmpty(); }
    QString counterText() const;
    bool noMatches() const { return matchCount_ <= 0; }

Q_SIGNALS:
    void textChanged();
    void matchesChanged();

private:
    QString text_;
    int matchCount_ = 0;
    int matchPosition_ = 0;
};

} // namespace kalimor
