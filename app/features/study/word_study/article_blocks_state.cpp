/*
 * Lays out a JSON array once per change and caches both halves as variant lists, so that the
 * getters the view reads hand back finished results. The fold flag is separate state with its own
 * signal.
 */
#include "app/features/study/word_study/article_blocks_state.h"

#include <QJsonObject>
#include <QJsonValue>

namespace kalimor {

namespace {

QVariantList toVariants(const QList<ArticleBlock>& blocks)
{
    QVariantList out;
    out.reserve(blocks.size());
    for (const ArticleBlock& b : blocks)
        out.append(articleBlockToVariant(b));
    return out;
}

} // namespace

ArticleBlocksState::ArticleBlocksState(QObject* parent) : QObject(parent) {}

void ArticleBlocksState::setBlocks(const QJsonArray& blocks)
{
    // An equal array keeps the cached lists and emits nothing, so no binding is evaluated again.
    if (blocks == blocks_)
        return;
    blocks_ = blocks;
    QList<QJsonObject> objects;
    objects.reserve(blocks.size());
    // An entry that is no object is a block without a type: it shows nothing.
    for (const QJsonValue& v : blocks)
        objects.append(v.isObject() ? v.toObject() : QJsonObject());
    layout_ = layoutArticle(objects);
    head_ = toVariants(layout_.head);
    tail_ = toVariants(layout_.tail);
    Q_EMIT blocksChanged();
}

void ArticleBlocksState::toggle()
{
    expanded_ = !expanded_;
    Q_EMIT expandedChanged();
}

} // namespace kalimor
