#include <QGuiApplication>
#include <QQuickView>

#include "app/app_root.h"
#include "runner/first_frame_report.h"
#include "runner/host_main.h"

int main(int argc, char** argv)
{
    return kalimor::runHost(argc, argv, [](QGuiApplication& app, QQuickView& view, kalimor::AppRoot& root) {
        view.show();
        // The start-up benchmark's probe; see first_frame_report.h.
        if (kalimor::firstFrameReportRequested())
            kalimor::reportFirstShellFrameAndQuit(view, root.bootstrap());
        return app.exec();
    });
}
