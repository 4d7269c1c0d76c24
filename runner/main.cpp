/*
 * Starts the host as the user's program: the loop shows the window, arms the first-frame probe
 * when asked, then runs events until the application quits.
 */
#include <QGuiApplication>
#include <QQuickView>

#include "app/app_root.h"
#include "runner/first_frame_report.h"
#include "runner/host_main.h"

int main(int argc, char** argv)
{
    using namespace kalimor;
    return runHost(argc, argv, HostRole::program, [](QGuiApplication& app, QQuickView& view, AppRoot& root) {
        view.show();
        // The start-up benchmark's probe; see first_frame_report.h.
        if (firstFrameReportRequested())
            reportFirstShellFrameAndQuit(view, root.bootstrap());
        return app.exec();
    });
}
