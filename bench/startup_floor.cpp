// The start-up benchmark's floor: the least a Qt Quick program does before its
// first frame, a window of the main window's size (the primary screen's
// available area, as the host program opens) holding one Rectangle, with the
// same first-frame report as the host program.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

#include "runner/first_frame_report.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        view.setGeometry(screen->availableGeometry());
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nRectangle { color: \"#1c1b1f\" }\n", QUrl());
    auto* rectangle = qobject_cast<QQuickItem*>(component.create());
    if (!rectangle)
        return 1;
    view.setContent(QUrl(), &component, rectangle);
    view.show();
    if (kalimor::firstFrameReportRequested())
        kalimor::reportNextFrameAndQuit(view);
    return app.exec();
}
