#pragma once

// Brings a newly active tab's strip entry into view. The tab model names the
// active tab at once, but its entry gets its place and its final width later:
// a new entry is created at the row's start and moved when the row lays out,
// and it widens when its title turns bold as the active one. A reveal done
// once, at the moment the active tab changes, therefore aims at where the
// entry is not. This controller keeps the reveal armed from the activation
// until the user scrolls the strip by hand or another tab becomes active,
// and asks for a scroll whenever the entry, the row or the strip changes
// size or place meanwhile.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kalimor {

class TabStripReveal : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // The active tab's id, from the tab model.
  Q_PROPERTY(
      QString activeId READ activeId WRITE setActiveId NOTIFY activeIdChanged)
  // The tab list's current offset; read, never a reason to scroll.
  Q_PROPERTY(
      double contentX READ contentX WRITE setContentX NOTIFY contentXChanged)
  Q_PROPERTY(double contentWidth READ contentWidth WRITE setContentWidth NOTIFY
                 contentWidthChanged)
  Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY
                 viewWidthChanged)
  // Whether a reveal is still owed to the active tab.
  Q_PROPERTY(bool armed READ armed NOTIFY armedChanged)

public:
  explicit TabStripReveal(QObject *parent = nullptr) : QObject(parent) {}

  QString activeId() const { return activeId_; }
  void setActiveId(const QString &id);
  double contentX() const { return contentX_; }
  void setContentX(double x);
  double contentWidth() const { return contentWidth_; }
  void setContentWidth(double width);
  double viewWidth() const { return viewWidth_; }
  void setViewWidth(double width);
  bool armed() const { return armed_; }

  // The entry that shows itself as active, with its right edge in the row.
  // Entries and the model report their changes in either order, so this is
  // kept apart from activeId and used only while the two agree.
  Q_INVOKABLE void placeEntry(const QString &tabId, double rightEdge);
  // The user moved the strip (chevrons, wheel): their place wins over the
  // owed reveal.
  Q_INVOKABLE void scrolledByHand();

signals:
  void activeIdChanged();
  void contentXChanged();
  void contentWidthChanged();
  void viewWidthChanged();
  void armedChanged();
  // Scroll the tab list to `offset` (animated).
  void revealRequested(double offset);

private:
  void setArmed(bool armed);
  void reveal();

  QString activeId_;
  QString entryId_;
  double entryRight_ = -1;
  double contentX_ = 0;
  double contentWidth_ = 0;
  double viewWidth_ = 0;
  // Armed from the start: the first layout of the strip reveals as well.
  bool armed_ = true;
  // The offset last asked for, so that a repeated report of the same
  // geometry does not restart a running animation.
  std::optional<double> requested_;
};

} // namespace kalimor
