#include <QGuiApplication>
#include <QQuickView>

#include "runner/host_main.h"

int main(int argc, char** argv)
{
    return kalimor::runHost(argc, argv, [](QGuiApplication& app, QQuickView& view, kalimor::AppRoot&) {
        view.show();
        return app.exec();
    });
}
