#pragma once

// One translation of a verse as one selectable paragraph of two runs: the
// translation's name in small gold letters, then its text at the reading
// size. The runs are inserted into the view's document as plain text with
// their formats, never as markup: a fractional size written into rich text
// is dropped by the toolkit, and a translation's own "<" must stay a "<".

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickTextDocument>
#include <QString>
#include <QtQmlIntegration>

namespace kalimor {

class TranslationParagraphText : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString translation READ translation WRITE setTranslation NOTIFY changed)
    Q_PROPERTY(QColor nameColor READ nameColor WRITE setNameColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY changed)
    Q_PROPERTY(double fontScale READ fontScale WRITE setFontScale NOTIFY changed)
public:
    // The text's size before the font scale, in logical pixels, and its line
    // height as a multiple of the font's.
    static constexpr double kTextPixels = 16.5;
    static constexpr double kLineHeight = 1.62;
    static constexpr double kNamePixels = 10;

    explicit TranslationParagraphText(QObject* parent = nullptr);

    QQuickTextDocument* document() const { return document_; }
    void setDocument(QQuickTextDocument* document);
    QString name() const { return name_; }
    void setName(const QString& name);
    QString translation() const { return translation_; }
    void setTranslation(const QString& translation);
    QColor nameColor() const { return nameColor_; }
    void setNameColor(const QColor& color);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    double fontScale() const { return fontScale_; }
    void setFontScale(double scale);

    // A QML build sets the six properties one by one: the document is filled
    // once at its end, not laid out again for each of them.
    void classBegin() override { building_ = true; }
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    void changedAndFill();
    void fill();

    QPointer<QQuickTextDocument> document_;
    QString name_;
    QString translation_;
    QColor nameColor_;
    QColor textColor_;
    double fontScale_ = 1.0;
    bool building_ = false;
};

} // namespace kalimor
