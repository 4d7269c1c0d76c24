#pragma once

// The font-size control's C++ side (FontSizeControl.qml): the application's
// font scale, shown as a percentage and stepped by ten per cent within the
// control's own range, which is narrower than what a restored workspace may
// hold (`kMaxFontScale`).

#include <QMetaObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/ui/screen/screen_controller.h"

namespace kalimor {

inline constexpr double kFontSizeControlMin = 0.8;
inline constexpr double kFontSizeControlMax = 1.6;
inline constexpr double kFontSizeControlStep = 0.1;

// `scale` held to the control's range and rounded to two decimals, so that
// repeated steps land on 1.1, 1.2 … and not on sums with rounding residues.
double fontSizeControlScale(double scale);
// The scale as a whole percentage, rounded: "105%".
QString fontScaleLabel(double scale);

class FontSizeController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The cell's value (1.0 without a context); it may lie outside the
    // control's range when it was set elsewhere.
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(QString label READ label NOTIFY scaleChanged)
    Q_PROPERTY(bool canShrink READ canShrink NOTIFY scaleChanged)
    Q_PROPERTY(bool canGrow READ canGrow NOTIFY scaleChanged)

public:
    explicit FontSizeController(QObject* parent = nullptr);

    double scale() const;
    QString label() const { return fontScaleLabel(scale()); }
    bool canShrink() const { return scale() > kFontSizeControlMin; }
    bool canGrow() const { return scale() < kFontSizeControlMax; }

    // Writes `fontSizeControlScale(scale)` into the font scale cell.
    Q_INVOKABLE void setScale(double scale);
    // One step down or up; nothing when the button is inert.
    Q_INVOKABLE void smaller();
    Q_INVOKABLE void larger();
    // A tap on the percentage: back to 100 %.
    Q_INVOKABLE void resetScale();

Q_SIGNALS:
    void scaleChanged();

private:
    void listen();

    QMetaObject::Connection scaleLink_;
};

} // namespace kalimor
