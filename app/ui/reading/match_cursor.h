#pragma once

// The current hit of an in-document search: which of `count` hits is current,
// stepped forward and back with wrap-around at both ends. Without hits there
// is no current hit and the steps do nothing.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kalimor {

class MatchCursor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY changed)
    // The 0-based index of the current hit; -1 without hits.
    Q_PROPERTY(int current READ current NOTIFY changed)
    // The 1-based position a search field shows; 0 without hits.
    Q_PROPERTY(int position READ position NOTIFY changed)

public:
    using QObject::QObject;

    int count() const { return count_; }
    int current() const { return current_; }
    int position() const { return current_ + 1; }

    // A new search with `count` hits (negative counts as none): the first
    // hit becomes current.
    Q_INVOKABLE void reset(int count);
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();

Q_SIGNALS:
    // Count or current hit moved; a reader scrolls to the current hit.
    void changed();

private:
    void set(int count, int current);

    int count_ = 0;
    int current_ = -1;
};

} // namespace kalimor
