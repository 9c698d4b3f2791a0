// The program's start-up with one scripted step once the interface is ready:
//   appcore_child edit    edits the local project and reports when its save
//                         is pending ("child: edit pending")
//   appcore_child switch  switches to the current device once and quits when
//                         the interface is ready again ("child: switched")
// Every interface status is printed as "child: gui status <n>".
#include "AppCore.h"
#include "NetMan.h"

#include "database_t.h"
#include "persistent/dbs/ps_rules_t.h"
#include "persistent/objects/ps_object_rules_t.h"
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
                // A rule: a datapoint that nothing uses would be removed by the
                // BAOS check and repair of the next start.
                database::persistent::objects::ps_object_rules_t rule;
                rule.setName(QStringLiteral("Edited before the signal"));
                netman->database->getPersistent()->getData()->getRules()->requestSetRules(QStringLiteral("77"), &rule);
                // Watched on the network thread, where the save's own timer
                // runs: however late this thread runs, the watch's timer is
                // due before the save's and sees the save pending.
                auto *poll = new QTimer(netman);
                QObject::connect(poll, &QTimer::timeout, netman, [poll, netman] {
                    if (!netman->isPersistentSavePending())
                        return;
                    poll->deleteLater();
                    qInfo("child: edit pending");
                });
                poll->start(5);
            }, Qt::QueuedConnection);
        }
    });
    const int r = core->exec(argc, argv);
    delete core->application();
    return r;
}
