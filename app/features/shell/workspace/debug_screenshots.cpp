#include "app/features/shell/workspace/debug_screenshots.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>

#include <cmath>
#include <cstdio>
#include <functional>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/features/quran/tab/quran_header.h"
#include "app/state/audio_controller.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

bool shotsFlagOn(const std::optional<QByteArray>& value)
{
    return value && *value == "1";
}

bool debugShotsEnabled()
{
    static const bool on = shotsFlagOn(qEnvironmentVariableIsSet("KALIMOR_SHOTS")
                                           ? std::optional<QByteArray>(qgetenv("KALIMOR_SHOTS"))
                                           : std::nullopt);
    return on;
}

qint64 shotKilobytes(qint64 bytes)
{
    return bytes / 1024;
}

QString shotPath(const QString& appSupportDir, const QString& name)
{
    return QDir(appSupportDir).filePath(QStringLiteral("shots/kalimor_") + name + QStringLiteral(".png"));
}

DebugScreenshotDriverState::DebugScreenshotDriverState(QObject* parent)
    : ScreenController(parent), enabled_(debugShotsEnabled())
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &DebugScreenshotDriverState::next);
}

void DebugScreenshotDriverState::setBoundary(QQuickItem* item)
{
    if (boundary_ == item)
        return;
    boundary_ = item;
    Q_EMIT boundaryChanged();
    maybeStart();
}

void DebugScreenshotDriverState::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Q_EMIT enabledChanged();
    maybeStart();
}

void DebugScreenshotDriverState::setPace(double pace)
{
    if (pace < 0 || qFuzzyCompare(pace_, pace))
        return;
    pace_ = pace;
    Q_EMIT paceChanged();
}

void DebugScreenshotDriverState::refresh()
{
    maybeStart();
}

// One tour per driver, begun after the first frame that follows the
// driver's set-up, so the window shows something before the first step.
void DebugScreenshotDriverState::maybeStart()
{
    if (started_ || !enabled_ || !context() || !boundary_ || !boundary_->window())
        return;
    started_ = true;
    frameLink_ = connect(boundary_->window(), &QQuickWindow::frameSwapped, this, [this] {
        disconnect(frameLink_);
        buildScript();
        running_ = true;
        Q_EMIT runningChanged();
        next();
    }, Qt::QueuedConnection);
    boundary_->window()->update();
}

void DebugScreenshotDriverState::shot(const QString& name, std::function<bool()> when)
{
    script_.push_back({Step::Kind::shot, kDefaultWaitMs, std::move(when), name});
}

void DebugScreenshotDriverState::buildScript()
{
    // The steps outlive this function: they hold pointers to what lives as
    // long as the program (the context and its cells), never references to
    // locals.
    ScreenContext* const ctx = context();
    WorkspaceProviders* const ws = &ctx->workspace();
    QuranProviders* const quran = &ctx->quran();
    TabsNotifier* const tabs = &ws->tabsProvider;
    const QString mulk = QStringLiteral("Mülk");
    const auto firstWordOf = [ctx](int surah, int ayah, std::size_t atLeast) -> std::optional<QuranWord> {
        const std::vector<QuranWord> words = ctx->repo().words(surah, ayah);
        if (words.size() < atLeast)
            return std::nullopt;
        return words.front();
    };
    const auto book = [this, ctx, tabs](const char* slug, const QString& title) {
        return [this, ctx, tabs, slug, title] {
            const std::optional<Book> b = ctx->repo().bookBySlug(QString::fromLatin1(slug));
            if (!b) {
                fail(QStringLiteral("no work with the slug ") + QString::fromLatin1(slug));
                return false;
            }
            tabs->openBook(int(b->id), title, true);
            return true;
        };
    };
    // The Quran header's buttons as the user presses them: its controllers
    // all act on the current surah, and each reports a failed recitation in
    // the window's toast.
    // The shown Quran header: screens are made by their tab's loader, which
    // parents their items but not their objects, so the search walks the
    // items and keeps to those on screen.
    const auto header = [this]() -> QuranHeaderState* {
        std::function<QuranHeaderState*(QQuickItem*)> find = [&](QQuickItem* item) -> QuranHeaderState* {
            if (!item || !item->isVisible())
                return nullptr;
            for (QuranHeaderState* h : item->findChildren<QuranHeaderState*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (h->canRecite())
                    return h;
            }
            for (QQuickItem* child : item->childItems()) {
                if (QuranHeaderState* h = find(child))
                    return h;
            }
            return nullptr;
        };
        return find(boundary_);
    };
    const auto always = [](auto f) {
        return [f] {
            f();
            return true;
        };
    };

    script_.clear();
    // The databases first; the tour waits as long as they take.
    script_.push_back({Step::Kind::until, kDbPollMs, [ctx] { return ctx->ready(); }, {}});
    wait(1500);
    act(always([=] { tabs->openQuran(67, mulk); }));
    shot(QStringLiteral("r1_arabic_plain"));
    act(always([=] {
        if (const auto w = firstWordOf(67, 2, 1)) {
            quran->selectedWordProvider.set(*w);
            ws->contextAyahProvider.set(VerseRef{67, 2});
        }
    }));
    shot(QStringLiteral("r2_arabic_wordstrip"));
    act(always([=] { quran->mushafLayoutProvider.set(MushafLayout::translation); }));
    shot(QStringLiteral("r3_translation_layout"));
    act(always([=] {
        quran->mushafLayoutProvider.set(MushafLayout::arabic);
        quran->selectedWordProvider.set(std::nullopt);
        ws->contextAyahProvider.set(std::nullopt);
    }));
    shot(QStringLiteral("1_bibliothek"));
    act(book("vessam", QStringLiteral("Sahih al-Vessam")));
    wait(800);
    act(book("tedrin40", QStringLiteral("Die 40 Hadithe")));
    wait(800);
    act(always([=] { tabs->openQuran(67, mulk); }));
    shot(QStringLiteral("2_workspace_mushaf"));
    act(always([=] { quran->mushafLayoutProvider.set(MushafLayout::wordByWord); }));
    shot(QStringLiteral("2c_wortfuerwort"));
    act(always([=] {
        quran->mushafLayoutProvider.set(MushafLayout::arabic);
        ws->contextAyahProvider.set(VerseRef{67, 2});
        ws->bottomTranslationOpenProvider.set(true);
    }));
    shot(QStringLiteral("3_uebersetzung"));
    act(always([=] {
        if (const auto w = firstWordOf(67, 1, 2)) {
            quran->selectedWordProvider.set(*w);
            ws->contextModeProvider.set(ContextMode::analyse);
        }
    }));
    shot(QStringLiteral("4_analyse"));
    // The panel has no tafsir mode of its own to show: the shot shows the
    // commentary the header's "Tafsir" button opens for the verse, or the
    // first commentary when the header offers none.
    act(always([=] {
        ws->contextModeProvider.set(ContextMode::tafsir);
        if (QuranHeaderState* h = header())
            h->openTafsir();
        if (tabs->get().active().kind != TabKind::tafsir) {
            const std::vector<TafsirInfo> all = ctx->repo().tafsirs();
            if (!all.empty())
                tabs->openTafsir(all.front().key, all.front().title, 67, 2);
        }
    }));
    shot(QStringLiteral("5_tafsir"));
    act(always([this, ws, tabs] {
        ws->contextModeProvider.set(ContextMode::analyse);
        // An earlier tab of the collection keeps its own title, so this can fail.
        fortyTab_.reset();
        for (const WorkspaceTab& t : tabs->get().tabs) {
            if (t.title.contains(QStringLiteral("40 Hadithe"))) {
                fortyTab_ = t.id;
                break;
            }
        }
        if (fortyTab_)
            tabs->activate(*fortyTab_);
    }));
    shot(QStringLiteral("6_hadith"), [this] { return fortyTab_.has_value(); });
    act(always([=] { tabs->openSearch(QStringLiteral("Barmherzigkeit")); }));
    wait(2200);
    script_.push_back({Step::Kind::shot, 0, {}, QStringLiteral("7_suche")});
    act(always([=] {
        for (const WorkspaceTab& t : tabs->get().tabs) {
            if (t.surah == 67) {
                tabs->activate(t.id);
                break;
            }
        }
        ctx->appTheme().set(AppTheme::light);
    }));
    shot(QStringLiteral("8_hell_mushaf"));
    // "Rezitation" pressed in the header: what the user sees then is the
    // recitation playing or, when none can start, the header's toast, which
    // hides after a moment; so the shot comes before it goes.
    // The theme first: its change restyles the screens, and a press in the
    // same turn could reach a header on its way out.
    act(always([=] { ctx->appTheme().set(AppTheme::dark); }));
    wait(800);
    act(always([=] {
        if (QuranHeaderState* h = header())
            h->toggleRecitation();
        else
            ctx->audio().playSurah(67);
    }));
    wait(kRecitationShotMs);
    act(always([this, quran] {
        const std::optional<VerseRef> playing = quran->playingAyahProvider.get();
        write(QStringLiteral("AUDIO: playing=")
              + (playing ? QStringLiteral("(%1, %2)").arg(playing->surah).arg(playing->ayah) : QStringLiteral("null")));
    }));
    script_.push_back({Step::Kind::shot, 0, {}, QStringLiteral("9_audio")});
    act(always([=] {
        ctx->audio().stop();
        ctx->audio().playWord(67, 1, 1);
    }));
    wait(1500);
    act(always([=] { tabs->activate(QStringLiteral("home")); }));
    shot(QStringLiteral("10_weiterlesen"));
    act(always([=] { tabs->openNotes(); }));
    shot(QStringLiteral("11_notizen"));
    act(always([this] { Q_EMIT shortcutHelpRequested(); }));
    shot(QStringLiteral("12_kurzbefehle"));
    act(always([this] { Q_EMIT dialogCloseRequested(); }));
    wait(400);
    act(always([=] { tabs->openHandbuch(); }));
    shot(QStringLiteral("13_handbuch"));
    act(always([=] { ws->helpLangProvider.set(QStringLiteral("ar")); }));
    shot(QStringLiteral("14_handbuch_ar"));
    act(always([=] { ws->helpLangProvider.set(QStringLiteral("de")); }));
    wait(400);
    act(always([this] {
        write(QStringLiteral("SHOTS DONE"));
        running_ = false;
        Q_EMIT runningChanged();
    }));
}

void DebugScreenshotDriverState::next()
{
    while (!script_.empty()) {
        Step step = std::move(script_.front());
        script_.pop_front();
        const int paced = int(std::lround(step.ms * pace_));
        switch (step.kind) {
        case Step::Kind::wait:
            timer_.start(paced);
            return;
        case Step::Kind::until:
            if (!step.fn()) {
                script_.push_front(std::move(step));
                timer_.start(paced);
                return;
            }
            continue;
        case Step::Kind::act: {
            // A step that throws ends the tour like one that reports a failure.
            bool ok = false;
            atEdgeVoid("screenshot tour", [&] { ok = step.fn(); });
            if (!ok) {
                if (running_)
                    fail(QStringLiteral("a step failed"));
                return;
            }
            continue;
        }
        case Step::Kind::shot:
            if (step.fn && !step.fn())
                continue;
            QTimer::singleShot(paced + int(std::lround(kCaptureSettleMs * pace_)), this,
                               [this, name = step.name] { capture(name); });
            return;
        }
    }
}

void DebugScreenshotDriverState::capture(const QString& name)
{
    // Dialogs and menus live in the window's overlay, above the boundary's
    // own items: the window's image, cut to the boundary, holds them too.
    // No boundary or no image: the shot is left out without a line.
    QImage image;
    if (boundary_ && boundary_->window() && boundary_->width() > 0 && boundary_->height() > 0) {
        const QImage whole = boundary_->window()->grabWindow();
        const QRectF area = boundary_->mapRectToScene(QRectF(0, 0, boundary_->width(), boundary_->height()));
        const qreal ratio = whole.devicePixelRatio() > 0 ? whole.devicePixelRatio() : 1.0;
        const QRect pixels(int(area.x() * ratio), int(area.y() * ratio), int(std::ceil(area.width() * ratio)),
                           int(std::ceil(area.height() * ratio)));
        image = whole.copy(pixels);
        // One image pixel per logical pixel, whatever the screen's scale.
        if (!image.isNull() && ratio != 1.0)
            image = image.scaled(QSize(int(std::ceil(area.width())), int(std::ceil(area.height()))),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QByteArray png;
    if (!image.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    if (png.isEmpty()) {
        next();
        return;
    }
    const QString path = shotPath(context() ? context()->appSupportDir() : QString(), name);
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly)
        || file.write(png) != png.size() || !file.commit()) {
        fail(QStringLiteral("could not write ") + path);
        return;
    }
    write(QStringLiteral("SHOT: %1 (%2 KB)").arg(path).arg(shotKilobytes(png.size())));
    next();
}

void DebugScreenshotDriverState::write(const QString& line)
{
    lines_.append(line);
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
    Q_EMIT lineWritten(line);
}

void DebugScreenshotDriverState::fail(const QString& why)
{
    write(QStringLiteral("SHOTS FAILED: ") + why);
    script_.clear();
    timer_.stop();
    running_ = false;
    Q_EMIT runningChanged();
}

} // namespace kalimor
