// kalimor-render OUT.png [WIDTHxHEIGHT] [DELAY_MS]
// Starts the application offscreen, waits, and saves what the window shows.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

#include "runner/host_main.h"

int main(int argc, char** argv)
{
    // Must be set before runHost constructs the application object, which picks the platform
    // plugin; a platform the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    using namespace kalimor;
    return runHost(argc, argv, HostRole::tool, [](QGuiApplication& app, QQuickView& view, AppRoot&) {
        const QStringList args = app.arguments();
        if (args.size() < 2) {
            std::fprintf(stderr, "usage: kalimor-render OUT.png [WIDTHxHEIGHT] [DELAY_MS]\n");
            return 2;
        }
        QSize size(1512, 982);
        if (args.size() > 2) {
            // "800x600" splits into two parts and gives 800 by 600; any other count of parts keeps
            // the default size.
            const QStringList wh = args.at(2).split(u'x');
            if (wh.size() == 2)
                size = QSize(wh[0].toInt(), wh[1].toInt());
        }
        const int delay = args.size() > 3 ? args.at(3).toInt() : 1500;
        view.resize(size);
        view.show();
        int status = 0;
        // The lambda writes `status` by reference, which holds because exec() below keeps this
        // stack frame alive until the quit.
        QTimer::singleShot(delay, [&] {
            const QImage image = view.grabWindow();
            status = image.save(args.at(1)) ? 0 : 1;
            app.quit();
        });
        app.exec();
        return status;
    });
}
