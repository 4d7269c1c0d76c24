#include "app/state/persistence.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonValue>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/state/providers.h"
#include "app/core/json_text.h"
#include "app/l10n/strings.h"

namespace kalimor {

namespace {

// --- writing -------------------------------------------------------------
// QJsonObject sorts its keys, so the record's fixed key order is written by
// hand; every scalar still goes through jsonScalarText for QJsonDocument's
// exact escaping and number formatting.

QString text(const QString& s)
{
    return jsonScalarText(QJsonValue(s));
}

QString optionalNumber(const std::optional<int>& n)
{
    return n ? jsonScalarText(QJsonValue(*n)) : QStringLiteral("null");
}

QString optionalText(const std::optional<QString>& s)
{
    return s ? text(*s) : QStringLiteral("null");
}

class ObjectWriter {
public:
    void field(const char* key, const QString& json)
    {
        out_ += out_.isEmpty() ? QStringLiteral("{") : QStringLiteral(",");
        out_ += text(QString::fromLatin1(key)) + QLatin1Char(':') + json;
    }
    QString finish() const { return out_.isEmpty() ? QStringLiteral("{}") : out_ + QLatin1Char('}'); }

private:
    QString out_;
};

QString tabJson(const WorkspaceTab& tab)
{
    ObjectWriter w;
    w.field("id", text(tab.id));
    w.field("kind", text(tabKindName(tab.kind)));
    w.field("title", text(tab.title));
    w.field("surah", optionalNumber(tab.surah));
    w.field("bookId", optionalNumber(tab.bookId));
    w.field("query", optionalText(tab.query));
    w.field("tafsirKey", optionalText(tab.tafsirKey));
    w.field("rootBw", optionalText(tab.rootBw));
    w.field("pinned", jsonScalarText(QJsonValue(tab.pinned)));
    return w.finish();
}

QString splitJson(const WorkspaceTab& tab)
{
    ObjectWriter w;
    w.field("kind", text(tabKindName(tab.kind)));
    w.field("title", text(tab.title));
    w.field("surah", optionalNumber(tab.surah));
    w.field("bookId", optionalNumber(tab.bookId));
    return w.finish();
}

template <typename T, typename F>
QString array(const QList<T>& items, F&& one)
{
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        out += one(items[i]);
    }
    return out + QLatin1Char(']');
}

// --- reading -------------------------------------------------------------

std::optional<QJsonValue> field(const std::optional<QJsonObject>& record, const char* key)
{
    if (!record)
        return std::nullopt;
    const auto it = record->constFind(QLatin1String(key));
    if (it == record->constEnd())
        return std::nullopt;
    return it.value();
}

// Looks a stored name up among an enumeration's names.
template <typename E>
std::optional<E> named(const std::optional<QString>& name, std::optional<E> (*fromName)(const QString&))
{
    return name ? fromName(*name) : std::nullopt;
}

std::optional<QString> textOf(const QJsonValue& v)
{
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// A JSON number without a fractional part that fits an int.
std::optional<int> wholeNumber(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(d);
}

// Any JSON number, as a real number.
std::optional<double> realOf(const std::optional<QJsonValue>& v)
{
    if (!v || !v->isDouble())
        return std::nullopt;
    return v->toDouble();
}

// A scale or a width, held to the range the controls can set: a damaged
// record's huge pane width would squeeze the centre column to nothing, a
// width of zero or less would hide the pane. A value that is not a number
// gives the default.
std::optional<double> boundedRealOf(const std::optional<QJsonValue>& v, double min, double max)
{
    const std::optional<double> d = realOf(v);
    if (!d || !std::isfinite(*d))
        return std::nullopt;
    return std::clamp(*d, min, max);
}

std::optional<QString> textField(const std::optional<QJsonObject>& record, const char* key)
{
    const auto v = field(record, key);
    return v ? textOf(*v) : std::nullopt;
}

WorkspaceTab tabFrom(const QJsonObject& o)
{
    WorkspaceTab tab;
    tab.id = textOf(o.value(QLatin1String("id"))).value_or(QStringLiteral("x"));
    tab.kind = named(textOf(o.value(QLatin1String("kind"))), &tabKindFromName).value_or(TabKind::library);
    tab.title = textOf(o.value(QLatin1String("title"))).value_or(QString());
    // A surah outside 1..114 would index past the Quran; it reads as absent.
    tab.surah = wholeNumber(o.value(QLatin1String("surah")));
    if (tab.surah && !isValidSurah(*tab.surah))
        tab.surah.reset();
    tab.bookId = wholeNumber(o.value(QLatin1String("bookId")));
    tab.query = textOf(o.value(QLatin1String("query")));
    tab.tafsirKey = textOf(o.value(QLatin1String("tafsirKey")));
    tab.rootBw = textOf(o.value(QLatin1String("rootBw")));
    const QJsonValue pinned = o.value(QLatin1String("pinned"));
    tab.pinned = pinned.isBool() && pinned.toBool();
    return tab;
}

std::optional<VerseRef> verseFrom(const std::optional<QJsonValue>& v)
{
    if (!v || !v->isArray())
        return std::nullopt;
    const QJsonArray a = v->toArray();
    if (a.size() != 2)
        return std::nullopt;
    const auto surah = wholeNumber(a.at(0));
    const auto ayah = wholeNumber(a.at(1));
    if (!surah || !ayah || !isPlausibleVerse(*surah, *ayah))
        return std::nullopt;
    return VerseRef{*surah, *ayah};
}

std::optional<QStringList> textsFrom(const std::optional<QJsonValue>& v)
{
    if (!v || !v->isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& entry : v->toArray()) {
        // Entries that are not texts never come from a write; they are dropped.
        if (entry.isString())
            out.append(entry.toString());
    }
    return out;
}

} // namespace

QString workspaceRecordJson(const WorkspaceRecord& r)
{
    ObjectWriter w;
    w.field("theme", text(appThemeName(r.theme)));
    w.field("script", text(quranScriptName(r.script)));
    w.field("layout", text(mushafLayoutName(r.layout)));
    w.field("fontScale", jsonScalarText(QJsonValue(r.fontScale)));
    w.field("wordAudio", jsonScalarText(QJsonValue(r.wordAudio)));
    w.field("translations", array(r.translations, [](const QString& s) { return text(s); }));
    w.field("tafsirKey", text(r.tafsirKey));
    w.field("leftW", jsonScalarText(QJsonValue(r.leftW)));
    w.field("rightW", jsonScalarText(QJsonValue(r.rightW)));
    w.field("ctxMode", text(contextModeName(r.ctxMode)));
    w.field("ctxAyah", r.ctxAyah ? QStringLiteral("[%1,%2]").arg(r.ctxAyah->surah).arg(r.ctxAyah->ayah)
                                 : QStringLiteral("null"));
    w.field("activeId", text(r.activeId));
    w.field("tabs", array(r.tabs, &tabJson));
    w.field("splits", array(r.splits, &splitJson));
    return w.finish();
}

std::optional<QJsonObject> Persistence::load() const
{
    const std::optional<QString> stored = store_->getString(kKey);
    if (!stored) {
        // The store copies a damaged file aside before it drops the lines it
        // cannot read: a record missing then was most likely among them.
        if (!store_->damagedCopyPath().isEmpty())
            store_->noteDamaged(kKey);
        return std::nullopt;
    }
    std::optional<QJsonObject> record = jsonObjectFromText(*stored);
    if (!record)
        store_->noteDamaged(kKey);
    return record;
}

std::optional<QString> takeWorkspaceResetNotice(PreferenceStore& store)
{
    if (!store.takeDamaged(Persistence::kKey))
        return std::nullopt;
    const QString copy = store.damagedCopyPath();
    return copy.isEmpty() ? S::workspaceReset() : S::workspaceResetCopy().arg(copy);
}

void Persistence::save(const WorkspaceRecord& record) const
{
    store_->setString(kKey, workspaceRecordJson(record));
}

QList<WorkspaceTab> restoredTabs(const std::optional<QJsonObject>& record)
{
    const auto tabs = field(record, "tabs");
    if (!tabs || !tabs->isArray())
        return {};
    QList<WorkspaceTab> out;
    for (const QJsonValue& entry : tabs->toArray()) {
        if (entry.isObject())
            out.append(tabFrom(entry.toObject()));
    }
    return out;
}

MushafLayout restoredLayout(const std::optional<QJsonObject>& record)
{
    return named(textField(record, "layout"), &mushafLayoutFromName).value_or(MushafLayout::arabic);
}

QuranScript restoredScript(const std::optional<QJsonObject>& record)
{
    return named(textField(record, "script"), &quranScriptFromName).value_or(QuranScript::uthmani);
}

AppTheme restoredTheme(const std::optional<QJsonObject>& record)
{
    // Exact names only: "Dark", "LIGHT" and any other text give the dark theme.
    return named(textField(record, "theme"), &appThemeFromName).value_or(AppTheme::dark);
}

QuranStart restoredQuranStart(const std::optional<QJsonObject>& record)
{
    QuranStart start;
    if (!record)
        return start;
    start.script = restoredScript(record);
    start.layout = restoredLayout(record);
    start.fontScale = boundedRealOf(field(record, "fontScale"), kMinFontScale, kMaxFontScale);
    if (const auto v = field(record, "wordAudio"); v && v->isBool())
        start.wordAudioEnabled = v->toBool();
    start.translations = textsFrom(field(record, "translations"));
    start.tafsirKey = textField(record, "tafsirKey");
    return start;
}

WorkspaceStart restoredWorkspaceStart(const std::optional<QJsonObject>& record)
{
    WorkspaceStart start;
    if (!record)
        return start;
    const QList<WorkspaceTab> tabs = restoredTabs(record);
    if (!tabs.isEmpty())
        start.tabs.initialTabs = tabs;
    start.tabs.initialActiveId = textField(record, "activeId");
    start.leftPaneWidth = boundedRealOf(field(record, "leftW"), kMinLeftPaneWidth, kMaxLeftPaneWidth);
    start.rightPaneWidth = boundedRealOf(field(record, "rightW"), kMinRightPaneWidth, kMaxRightPaneWidth);
    start.contextMode = named(textField(record, "ctxMode"), &contextModeFromName).value_or(ContextMode::analyse);
    start.contextAyah = verseFrom(field(record, "ctxAyah"));
    return start;
}

WorkspaceRecord currentWorkspaceRecord(const Providers& p)
{
    const QuranProviders& q = p.quran;
    const WorkspaceProviders& w = p.workspace;
    WorkspaceRecord r;
    r.theme = p.appThemeProvider.get();
    r.script = q.quranScriptProvider.get();
    r.layout = q.mushafLayoutProvider.get();
    r.fontScale = q.fontScaleProvider.get();
    r.wordAudio = q.wordAudioEnabledProvider.get();
    r.translations = q.selectedTranslationsProvider.get();
    r.tafsirKey = q.tafsirKeyProvider.get();
    r.leftW = w.leftPaneWidthProvider.get();
    r.rightW = w.rightPaneWidthProvider.get();
    r.ctxMode = w.contextModeProvider.get();
    r.ctxAyah = w.contextAyahProvider.get();
    r.activeId = w.tabsProvider.get().activeId;
    r.tabs = w.tabsProvider.get().tabs;
    r.splits = w.splitTabsProvider.get();
    return r;
}

PersistenceProviders::PersistenceProviders(const PersistenceStart& start)
    : persistenceProvider(start.persistence), restoredStateProvider(start.restoredState)
{
}

PersistenceProviders::~PersistenceProviders()
{
    flush();
}

void PersistenceProviders::changed()
{
    pending_ = true;
    if (quiet_)
        quiet_->start(); // restarts: the write waits for the last change
}

void PersistenceProviders::flush()
{
    const bool pending = pending_;
    dropPending();
    if (!pending)
        return;
    // A failed write is the store's to retry and to tell.
    if (const std::optional<Persistence>& persistence = persistenceProvider.get()) {
        persistence->save(latest_);
        saved_ = latest_;
    }
}

void PersistenceProviders::dropPending()
{
    pending_ = false;
    if (quiet_)
        quiet_->stop();
}

void persist(Providers& providers)
{
    providers.persistence.dropPending();
    const std::optional<Persistence>& persistence = providers.persistence.persistenceProvider.get();
    if (!persistence)
        return;
    WorkspaceRecord record = currentWorkspaceRecord(providers);
    persistence->save(record);
    providers.persistence.saved_ = std::move(record);
}

void notePersistenceStart(Providers& providers)
{
    providers.persistence.saved_ = currentWorkspaceRecord(providers);
}

quint64 setupPersistence(Providers& providers)
{
    PersistenceProviders& self = providers.persistence;
    // The old set goes before the new one exists, so no change is counted
    // twice; a write the old set left pending stays pending, or is made
    // below with the unheard changes.
    self.listeners_.clear();
    ++self.generation_;
    self.latest_ = currentWorkspaceRecord(providers);

    if (!self.quiet_) {
        self.quiet_ = std::make_unique<QTimer>();
        self.quiet_->setSingleShot(true);
        self.quiet_->setInterval(PersistenceProviders::kQuietMs);
        QObject::connect(self.quiet_.get(), &QTimer::timeout, self.quiet_.get(), [&self] { self.flush(); });
        // Quitting does not wait for the quiet time.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, self.quiet_.get(), [&self] { self.flush(); });
    }

    // Each listener copies its cell's new value into the record and restarts
    // the quiet time; the record is serialised only when that ends.
    auto on = [&self](auto& cell, auto keep) {
        return cell.listen([&self, keep](const auto&, const auto& next) {
            keep(self.latest_, next);
            self.changed();
        });
    };
    QuranProviders& q = providers.quran;
    WorkspaceProviders& w = providers.workspace;
    auto& set = self.listeners_;
    set.reserve(13);
    set.push_back(on(providers.appThemeProvider, [](WorkspaceRecord& r, AppTheme v) { r.theme = v; }));
    set.push_back(on(q.quranScriptProvider, [](WorkspaceRecord& r, QuranScript v) { r.script = v; }));
    set.push_back(on(q.mushafLayoutProvider, [](WorkspaceRecord& r, MushafLayout v) { r.layout = v; }));
    set.push_back(on(q.fontScaleProvider, [](WorkspaceRecord& r, double v) { r.fontScale = v; }));
    set.push_back(on(q.wordAudioEnabledProvider, [](WorkspaceRecord& r, bool v) { r.wordAudio = v; }));
    set.push_back(
        on(q.selectedTranslationsProvider, [](WorkspaceRecord& r, const QStringList& v) { r.translations = v; }));
    set.push_back(on(q.tafsirKeyProvider, [](WorkspaceRecord& r, const QString& v) { r.tafsirKey = v; }));
    set.push_back(on(w.leftPaneWidthProvider, [](WorkspaceRecord& r, double v) { r.leftW = v; }));
    set.push_back(on(w.rightPaneWidthProvider, [](WorkspaceRecord& r, double v) { r.rightW = v; }));
    set.push_back(on(w.contextModeProvider, [](WorkspaceRecord& r, ContextMode v) { r.ctxMode = v; }));
    set.push_back(
        on(w.contextAyahProvider, [](WorkspaceRecord& r, const std::optional<VerseRef>& v) { r.ctxAyah = v; }));
    set.push_back(on(w.tabsProvider.cell(), [](WorkspaceRecord& r, const TabsState& v) {
        r.activeId = v.activeId;
        r.tabs = v.tabs;
    }));
    set.push_back(on(w.splitTabsProvider, [](WorkspaceRecord& r, const QList<WorkspaceTab>& v) { r.splits = v; }));

    // Changes made while no set listened are written now, not at the next
    // change: a user who finishes the first-run flow and quits without
    // touching anything else keeps the choices. A build that finds the cells
    // as last written (a rebuild, or a start without the flow) writes nothing.
    if (self.latest_ != self.saved_) {
        self.pending_ = true;
        self.flush();
    }
    return self.generation_;
}

void endPersistence(Providers& providers, quint64 generation)
{
    PersistenceProviders& self = providers.persistence;
    if (generation != self.generation_)
        return;
    self.listeners_.clear();
    self.flush();
}

void flushPersistence(Providers& providers)
{
    providers.persistence.flush();
}

std::size_t persistenceListenerCount(const Providers& providers)
{
    return providers.persistence.listeners_.size();
}

} // namespace kalimor
