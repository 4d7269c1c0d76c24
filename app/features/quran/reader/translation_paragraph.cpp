/*
 * Fills a text document with one right-aligned paragraph made of a name run and a translation run.
 * Every setter ignores an unchanged value and otherwise goes through changedAndFill, which
 * rewrites the whole document, except during a QML build, when componentComplete does it once.
 * Without a document nothing is written, and the stored values wait for the next fill.
 */
#include "app/features/quran/reader/translation_paragraph.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "app/theme/theme_data.h"

namespace kalimor {

TranslationParagraphText::TranslationParagraphText(QObject* parent) : QObject(parent) {}

void TranslationParagraphText::setDocument(QQuickTextDocument* document)
{
    if (document_ == document)
        return;
    document_ = document;
    changedAndFill();
}

void TranslationParagraphText::setName(const QString& name)
{
    if (name_ == name)
        return;
    name_ = name;
    changedAndFill();
}

void TranslationParagraphText::setTranslation(const QString& translation)
{
    if (translation_ == translation)
        return;
    translation_ = translation;
    changedAndFill();
}

void TranslationParagraphText::setNameColor(const QColor& color)
{
    if (nameColor_ == color)
        return;
    nameColor_ = color;
    changedAndFill();
}

void TranslationParagraphText::setTextColor(const QColor& color)
{
    if (textColor_ == color)
        return;
    textColor_ = color;
    changedAndFill();
}

void TranslationParagraphText::setFontScale(double scale)
{
    if (qFuzzyCompare(fontScale_, scale))
        return;
    fontScale_ = scale;
    changedAndFill();
}

void TranslationParagraphText::componentComplete()
{
    // The flag must fall before later property changes arrive, or they would be stored and
    // signalled but never written to the document.
    building_ = false;
    fill();
}

void TranslationParagraphText::changedAndFill()
{
    if (!building_)
        fill();
    // Signalled during a QML build too, so bindings follow although the document is filled later.
    Q_EMIT changed();
}

void TranslationParagraphText::fill()
{
    QTextDocument* doc = document_ ? document_->textDocument() : nullptr;
    if (!doc)
        return;
    QTextCursor cursor(doc);
    // Clearing and refilling form one edit block, so the document handles them as a single change
    // and is not laid out in its emptied state.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();

    QTextBlockFormat block;
    block.setAlignment(Qt::AlignRight);
    // Proportional height is given in percent: 1.62 becomes 162.
    block.setLineHeight(kLineHeight * 100, QTextBlockFormat::ProportionalHeight);
    cursor.setBlockFormat(block);

    QFont nameFont(QStringLiteral("HankenGrotesk"));
    nameFont.setPointSizeF(pointSizeForPixels(kNamePixels));
    nameFont.setWeight(QFont::ExtraBold);
    nameFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    QTextCharFormat nameFormat;
    nameFormat.setFont(nameFont);
    QColor name = nameColor_;
    // Replaces the alpha of the given colour rather than scaling it, as for the text below.
    name.setAlphaF(0.9f);
    nameFormat.setForeground(name);
    // The name and two blanks that do not break away from it.
    cursor.insertText(name_ + QStringLiteral("\u00a0\u00a0"), nameFormat);

    QFont textFont(QStringLiteral("Newsreader"));
    // Only the text follows the font scale: at 1.2 it is 19.8 pixels, while the name stays at 10.
    textFont.setPointSizeF(pointSizeForPixels(kTextPixels * fontScale_));
    QTextCharFormat textFormat;
    textFormat.setFont(textFont);
    QColor text = textColor_;
    text.setAlphaF(0.92f);
    textFormat.setForeground(text);
    cursor.insertText(translation_, textFormat);
    cursor.endEditBlock();
}

} // namespace kalimor
