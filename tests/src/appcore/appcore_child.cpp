// The program's start-up with one scripted step once the interface is ready:
//   appcore_child edit    edits the local project and reports when its save
//                         is pending ("child: edit pending")
//   appcore_child switch  switches to the current device once and quits when
//                         the interface is ready again ("child: switched")
// Every interface status is printed as "child: gui status <n>".
#include "AppCore.h"
#include "NetMan.h"

#include "database_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/persistent_t.h"
#include "persistent/ps_data_t.h"

#include <QApplication>
#include <QDebug>
#include <QTimer>

int main(int argc, char **argv)
{
    const QByteArray scenario = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    auto *core = new AppCore();
    int ready = 0;
    QObject::connect(core, &AppCore::appGuiStatusChanged, core, [&](int status) {
        qInfo("child: gui status %d", status);
        if (status != NetMan::APP_GUI_STATUS_READY)
            return;
        ++ready;
        if (scenario == "switch") {
            if (ready == 1) {
                qInfo("child: switching");
                QTimer::singleShot(0, core, [core] { core->switchDevice(QString()); });
            } else {
                qInfo("child: switched");
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        } else if (scenario == "edit" && ready == 1) {
            NetMan *netman = NetMan::getInstance();
            QMetaObject::invokeMethod(netman, [netman] {
                database::persistent::objects::ps_object_item_t item;
                item.setName(QStringLiteral("Edited before the signal"));
                netman->database->getPersistent()->getData()->getItems()->requestSetItem(QStringLiteral("77"), &item);
            }, Qt::QueuedConnection);
            auto *poll = new QTimer(core);
            QObject::connect(poll, &QTimer::timeout, core, [poll, netman] {
                if (!netman->isPersistentSavePending())
                    return;
                poll->stop();
                qInfo("child: edit pending");
            });
            poll->start(5);
        }
    });
    const int r = core->exec(argc, argv);
    delete core->application();
    return r;
}
