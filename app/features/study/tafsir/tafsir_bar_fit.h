#pragma once

// How the tafsir bar fits the width of its column. From 880 the tools sit in
// the bar; below that everything but the annotation toolbar folds into
// "Werkzeuge". Either way the title keeps a readable room: when the tools
// would squeeze it, the narrow bar first drops the label of "Werkzeuge"
// (its icon and tooltip stay), and when that is still not enough the tools
// move to a second line of the bar. The title is elided only on what is
// left after that, so no part of the bar is drawn over another.
//
// The measured widths are the views' implicit widths and never depend on
// the result, so a change of layout cannot feed back into the next one.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kalimor {

struct TafsirBarWidths {
    double bar = 0;         // the bar's own width
    double nav = 0;         // chevrons and surah menu
    double wideTools = 0;   // the whole row of wide tools
    double annotation = 0;  // the annotation toolbar
    double toolsIcon = 0;   // "Werkzeuge" without its label
    double toolsLabel = 0;  // what the label adds to it
};

struct TafsirBarLayout {
    bool wide = false;
    bool twoRows = false;
    bool toolsLabelShown = true;
    bool operator==(const TafsirBarLayout&) const = default;
};

// The bar's margins, the book icon and the gaps around the title.
inline constexpr double kTafsirBarFrame = 14 + 16 + 10 + 8 + 12;
// The gaps in front of the annotation toolbar and of "Werkzeuge".
inline constexpr double kTafsirNarrowToolGaps = 8 + 6;
inline constexpr double kTafsirBarWideFrom = 880;
// Below this the title would show little more than an ellipsis.
inline constexpr double kTafsirTitleMinWidth = 180;
// A wide bar keeps its tools beside the title only with this much for the
// frame, the title and the surah controls.
inline constexpr double kTafsirWideTitleRoom = 420;

TafsirBarLayout fitTafsirBar(const TafsirBarWidths& w);

class TafsirBarFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double barWidth MEMBER barWidth_ WRITE setBarWidth NOTIFY inputsChanged)
    Q_PROPERTY(double navWidth MEMBER navWidth_ WRITE setNavWidth NOTIFY inputsChanged)
    Q_PROPERTY(double wideToolsWidth MEMBER wideToolsWidth_ WRITE setWideToolsWidth NOTIFY inputsChanged)
    Q_PROPERTY(double annotationWidth MEMBER annotationWidth_ WRITE setAnnotationWidth NOTIFY inputsChanged)
    Q_PROPERTY(double toolsIconWidth MEMBER toolsIconWidth_ WRITE setToolsIconWidth NOTIFY inputsChanged)
    Q_PROPERTY(double toolsLabelWidth MEMBER toolsLabelWidth_ WRITE setToolsLabelWidth NOTIFY inputsChanged)
    Q_PROPERTY(bool wide READ wide NOTIFY layoutChanged)
    Q_PROPERTY(bool twoRows READ twoRows NOTIFY layoutChanged)
    Q_PROPERTY(bool toolsLabelShown READ toolsLabelShown NOTIFY layoutChanged)

public:
    using QObject::QObject;

    void setBarWidth(double v) { set(barWidth_, v); }
    void setNavWidth(double v) { set(navWidth_, v); }
    void setWideToolsWidth(double v) { set(wideToolsWidth_, v); }
    void setAnnotationWidth(double v) { set(annotationWidth_, v); }
    void setToolsIconWidth(double v) { set(toolsIconWidth_, v); }
    void setToolsLabelWidth(double v) { set(toolsLabelWidth_, v); }

    bool wide() const { return layout_.wide; }
    bool twoRows() const { return layout_.twoRows; }
    bool toolsLabelShown() const { return layout_.toolsLabelShown; }

Q_SIGNALS:
    void inputsChanged();
    void layoutChanged();

private:
    void set(double& field, double value);

    double barWidth_ = 0;
    double navWidth_ = 0;
    double wideToolsWidth_ = 0;
    double annotationWidth_ = 0;
    double toolsIconWidth_ = 0;
    double toolsLabelWidth_ = 0;
    TafsirBarLayout layout_ = fitTafsirBar({});
};

} // namespace kalimor
