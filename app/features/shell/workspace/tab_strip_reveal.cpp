#include "app/features/shell/workspace/tab_strip_reveal.h"

#include <cmath>

#include "app/features/shell/workspace/shell_geometry.h"

namespace kalimor {

void TabStripReveal::setActiveId(const QString &id) {
  if (activeId_ == id)
    return;
  activeId_ = id;
  requested_.reset();
  setArmed(true);
  emit activeIdChanged();
  reveal();
}

void TabStripReveal::setContentX(double x) {
  if (contentX_ == x)
    return;
  contentX_ = x;
  // Once there, a later change of the row may ask for the same offset again.
  if (requested_ && std::abs(*requested_ - x) < 0.5)
    requested_.reset();
  emit contentXChanged();
}

void TabStripReveal::setContentWidth(double width) {
  if (contentWidth_ == width)
    return;
  contentWidth_ = width;
  emit contentWidthChanged();
  reveal();
}

void TabStripReveal::setViewWidth(double width) {
  if (viewWidth_ == width)
    return;
  viewWidth_ = width;
  emit viewWidthChanged();
  reveal();
}

void TabStripReveal::placeEntry(const QString &tabId, double rightEdge) {
  if (entryId_ == tabId && entryRight_ == rightEdge)
    return;
  entryId_ = tabId;
  entryRight_ = rightEdge;
  reveal();
}

void TabStripReveal::scrolledByHand() { setArmed(false); }

void TabStripReveal::setArmed(bool armed) {
  if (armed_ == armed)
    return;
  armed_ = armed;
  emit armedChanged();
}

void TabStripReveal::reveal() {
  // A strip not laid out yet has no width: everything would seem to
  // overflow it, and the offset asked for would outlast the layout.
  if (!armed_ || activeId_.isEmpty() || entryId_ != activeId_ ||
      viewWidth_ <= 0)
    return;
  const std::optional<double> target =
      revealedStripOffset(entryRight_, contentX_, contentWidth_, viewWidth_);
  if (!target)
    return;
  if (requested_ && std::abs(*requested_ - *target) < 0.5)
    return;
  requested_ = target;
  emit revealRequested(*target);
}

} // namespace kalimor
