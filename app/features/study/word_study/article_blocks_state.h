#pragma once

// The C++ side of ArticleBlocks.qml: a word article's blocks laid out by
// `layoutArticle`, and whether the part behind the fold is open. The fold
// starts closed with each view and changes only by `toggle`; new blocks keep
// it as it stands.

#include <QJsonArray>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "app/features/study/word_study/article_blocks.h"

namespace kalimor {

class ArticleBlocksState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The stored blocks, each a JSON object.
    Q_PROPERTY(QJsonArray blocks READ blocks WRITE setBlocks NOTIFY blocksChanged)
    // The blocks shown always, then those behind the fold (see
    // `articleBlockToVariant` for their members).
    Q_PROPERTY(QVariantList headBlocks READ headBlocks NOTIFY blocksChanged)
    Q_PROPERTY(QVariantList tailBlocks READ tailBlocks NOTIFY blocksChanged)
    // Whether the fold bar shows, and its text.
    Q_PROPERTY(bool hasFold READ hasFold NOTIFY blocksChanged)
    Q_PROPERTY(QString foldTitle READ foldTitle NOTIFY blocksChanged)
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)

public:
    explicit ArticleBlocksState(QObject* parent = nullptr);

    QJsonArray blocks() const { return blocks_; }
    void setBlocks(const QJsonArray& blocks);
    const ArticleLayout& layout() const { return layout_; }
    QVariantList headBlocks() const { return head_; }
    QVariantList tailBlocks() const { return tail_; }
    bool hasFold() const { return layout_.hasFold(); }
    QString foldTitle() const { return layout_.foldTitle; }
    bool expanded() const { return expanded_; }

    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void blocksChanged();
    void expandedChanged();

private:
    QJsonArray blocks_;
    ArticleLayout layout_;
    QVariantList head_;
    QVariantList tail_;
    bool expanded_ = false;
};

} // namespace kalimor
