#pragma once

// The assembled program in a benchmark, started as the journey tests start
// it: the host's own session on the build's content, in a home folder of its
// own, signed in through the first-run step, with the Quran reader open at
// al-Fatiha. Input goes in as a user gives it (test::Journey), and the
// figures are read off the window's painted frames: a check runs right after
// each frame is painted, so that what it sees is what that frame showed.
//
// The frames are the software renderer's, offscreen unless a display is
// set, painted on the GUI thread as soon as they are asked for.

#include <QElapsedTimer>
#include <QQuickItem>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "tests/journeys/journey.h"

class QQuickView;

namespace kalimor {
class CommandPaletteState;
class MushafViewState;
}

namespace kalimor::bench {

// Sets the platform up for the stage (offscreen, software renderer, no idle
// wait before a frame, Qt's test paths) and runs `run` inside the program's
// application object. Call before any Qt object exists.
int shellBenchMain(int argc, char** argv, const std::function<int()>& run);

class ShellStage {
public:
    // Null, with the reason on standard error under `name`, when the shell or
    // the reader did not come up.
    static std::unique_ptr<ShellStage> open(const char* name);
    ~ShellStage();

    test::Journey& journey() { return journey_; }
    QQuickView& window();

    // Waits for painted frames until `done` holds right after one of them;
    // the time from `since` to that frame, or none after `timeoutMs`. A frame
    // is asked for only when none has come for a while, so that the program's
    // own frames are the ones timed.
    std::optional<double> untilPainted(const std::function<bool()>& done, const QElapsedTimer& since,
                                       int timeoutMs = 3000);
    // The same for the frames from the start of `act` on: a key or click
    // sent by the test library is delivered at once, and the frames it
    // paints on its way count too.
    std::optional<double> actUntilPainted(const std::function<void()>& act, const std::function<bool()>& done,
                                          const QElapsedTimer& since, int timeoutMs = 3000);

    // The Quran reader of the shown tab and its list; null while none shows.
    MushafViewState* reader() const;
    QQuickItem* readerList() const;
    // The verse (for verse 1, its surah's header) is painted in the reader's
    // top quarter, where a jump puts it.
    bool verseShown(int surah, int ayah) const;
    // The jump to the verse has landed exactly at its place.
    bool verseLanded(int surah, int ayah) const;

    // The command palette's state while it is open; null otherwise.
    CommandPaletteState* palette() const;
    // Opens the palette, types `text` and waits for its list: Return is then
    // the key that runs its first hit. False when the palette did not open.
    bool paletteTyped(const QString& text);
    // The same, and Return.
    bool paletteEnter(const QString& text);
    // Lets the panels' fades and the reader's landing finish.
    void settle();

private:
    ShellStage() = default;

    test::Journey journey_;
};

double median(std::vector<double> values);
// The value below which `fraction` of the values lie (nearest rank).
double percentile(std::vector<double> values, double fraction);

} // namespace kalimor::bench
