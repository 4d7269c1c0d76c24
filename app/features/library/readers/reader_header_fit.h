#pragma once

// Which tools a library reader's header shows in its width. The title gives
// way last: while it lacks room for its text (up to kHeaderTitleRoom), first
// the collection's Arabic title goes, then the pen tools and then the font
// size move into the overflow menu, and then the search field narrows to its
// floor. Only after that is the title elided, on what is left.
//
// The view passes the measured natural widths of its parts; the spaces
// between them are the constants below, which both headers' rows keep.
// None of the widths depends on the answer, so a change of layout cannot
// feed back into the next one.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kalimor {

struct ReaderHeaderParts {
    double available = 0;   // the row's inner width
    double fixed = 0;       // what always stands (badge, table button, sample mark), with its spaces
    double title = 0;       // the title's unelided width
    double arabicTitle = 0; // 0 where the reader has none
    double fontSize = 0;
    double tools = 0;
    double search = 0; // at its natural width
};

// The spaces of the row: after the title, in front of the pen tools, the
// search field, the overflow button and the Arabic title.
inline constexpr double kHeaderTitleGap = 12;
inline constexpr double kHeaderToolsGap = 10;
inline constexpr double kHeaderSearchGap = 12;
inline constexpr double kHeaderOverflowGap = 10;
inline constexpr double kHeaderArabicTitleGap = 14;

struct ReaderHeaderLayout {
    bool arabicTitle = true;
    bool fontSize = true;
    bool tools = true;
    bool overflow = false; // the button that holds what went
    double searchWidth = 0;

    bool operator==(const ReaderHeaderLayout&) const = default;
};

// A longer title asks for no more than this before the tools stay: beyond it
// an elided title still reads, while a tool in the menu costs a click.
inline constexpr double kHeaderTitleRoom = 360;
inline constexpr double kHeaderSearchMinWidth = 150;
inline constexpr double kHeaderOverflowButton = 32;

ReaderHeaderLayout fitReaderHeader(const ReaderHeaderParts& parts);

// The same rule for the views: set the widths, read the flags.
class ReaderHeaderFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double available READ available WRITE setAvailable NOTIFY inputsChanged)
    Q_PROPERTY(double fixedWidth READ fixedWidth WRITE setFixedWidth NOTIFY inputsChanged)
    Q_PROPERTY(double titleWidth READ titleWidth WRITE setTitleWidth NOTIFY inputsChanged)
    Q_PROPERTY(double arabicTitleWidth READ arabicTitleWidth WRITE setArabicTitleWidth NOTIFY inputsChanged)
    Q_PROPERTY(double fontSizeWidth READ fontSizeWidth WRITE setFontSizeWidth NOTIFY inputsChanged)
    Q_PROPERTY(double toolsWidth READ toolsWidth WRITE setToolsWidth NOTIFY inputsChanged)
    Q_PROPERTY(double searchWidth READ searchWidth WRITE setSearchWidth NOTIFY inputsChanged)

    Q_PROPERTY(bool showArabicTitle READ showArabicTitle NOTIFY layoutChanged)
    Q_PROPERTY(bool showFontSize READ showFontSize NOTIFY layoutChanged)
    Q_PROPERTY(bool showTools READ showTools NOTIFY layoutChanged)
    Q_PROPERTY(bool showOverflow READ showOverflow NOTIFY layoutChanged)
    Q_PROPERTY(double fittedSearchWidth READ fittedSearchWidth NOTIFY layoutChanged)

public:
    using QObject::QObject;

    double available() const { return parts_.available; }
    double fixedWidth() const { return parts_.fixed; }
    double titleWidth() const { return parts_.title; }
    double arabicTitleWidth() const { return parts_.arabicTitle; }
    double fontSizeWidth() const { return parts_.fontSize; }
    double toolsWidth() const { return parts_.tools; }
    double searchWidth() const { return parts_.search; }
    void setAvailable(double v) { set(parts_.available, v); }
    void setFixedWidth(double v) { set(parts_.fixed, v); }
    void setTitleWidth(double v) { set(parts_.title, v); }
    void setArabicTitleWidth(double v) { set(parts_.arabicTitle, v); }
    void setFontSizeWidth(double v) { set(parts_.fontSize, v); }
    void setToolsWidth(double v) { set(parts_.tools, v); }
    void setSearchWidth(double v) { set(parts_.search, v); }

    bool showArabicTitle() const { return layout_.arabicTitle; }
    bool showFontSize() const { return layout_.fontSize; }
    bool showTools() const { return layout_.tools; }
    bool showOverflow() const { return layout_.overflow; }
    double fittedSearchWidth() const { return layout_.searchWidth; }

Q_SIGNALS:
    void inputsChanged();
    void layoutChanged();

private:
    void set(double& field, double v);

    ReaderHeaderParts parts_;
    ReaderHeaderLayout layout_ = fitReaderHeader({});
};

} // namespace kalimor
