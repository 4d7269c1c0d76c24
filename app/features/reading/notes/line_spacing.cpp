/*
 * Merges a proportional line height into all blocks of a document when the document or the factor
 * is set and again after its contents change, with a flag that keeps its own change from starting
 * another round.
 */
#include "app/features/reading/notes/line_spacing.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace kalimor {

void LineSpacing::setDocument(QQuickTextDocument* document)
{
    if (document_ == document)
        return;
    disconnect(link_);
    document_ = document;
    if (document_ && document_->textDocument())
        link_ = connect(document_->textDocument(), &QTextDocument::contentsChanged, this, &LineSpacing::apply);
    Q_EMIT documentChanged();
    apply();
}

void LineSpacing::setFactor(qreal factor)
{
    if (qFuzzyCompare(factor_, factor))
        return;
    factor_ = factor;
    Q_EMIT factorChanged();
    apply();
}

void LineSpacing::apply()
{
    // Setting the format changes the contents again.
    if (applying_ || !document_ || !document_->textDocument())
        return;
    applying_ = true;
    QTextCursor cursor(document_->textDocument());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    // A factor of 1.55 becomes 155 percent; the merge below leaves the blocks' other format
    // properties alone.
    format.setLineHeight(std::round(factor_ * 100), QTextBlockFormat::ProportionalHeight);
    cursor.mergeBlockFormat(format);
    applying_ = false;
}

} // namespace kalimor
