// ETS import: four steps the wizard calls one after the other, on the GUI
// thread; the export file is read and split on a worker thread.

#include "AppCore.h"

#include "DbMan.h"
#include "DriverStore.h"
#include "EtsExportReader.h"
#include "EtsImportLinker.h"
#include "EtsImportMerge.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "KnxDptTable.h"
#include "PrefModelElement.h"
#include "persistent/objects/ps_object_item_t.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>

#include <atomic>

using database::persistent::objects::ps_items_map;
using database::persistent::objects::ps_object_item_t;

void AppCore::setEtsImportSetDptModel(PrefModel *value)
{
    if (etsImportSetDptModel == value)
        return;
    etsImportSetDptModel = value;
    emit etsImportSetDptModelChanged();
}

void AppCore::onEtsImportDone()
{
    if (!etsImportActive)
        return;
    if (etsImportFinalizeTimer)
        etsImportFinalizeTimer->stop();
    // The database holds the datapoints now.
    etsImportReleaseItems();
    emit etsImportDone();
    QCoreApplication::processEvents();
    etsImportStepRunning = false;
    etsImportActive = false;
    setEtsImportProgress(0);
    // The rows of the type choice are the model's children and go with it.
    if (etsImportSetDptModel) {
        etsImportSetDptModel->deleteLater();
        setEtsImportSetDptModel(nullptr);
    }
}

bool AppCore::etsImportPoll()
{
    if (!etsImportPumpClock.isValid() || etsImportPumpClock.elapsed() >= EtsImportPumpMs) {
        QCoreApplication::processEvents();
        etsImportPumpClock.start();
    }
    return etsImportAbortRequested;
}

void AppCore::setEtsImportProgress(int value)
{
    if (etsImportProgress == value)
        return;
    etsImportProgress = value;
    emit etsImportProgressChanged(value);
}

void AppCore::etsImportReleaseItems()
{
    qDeleteAll(etsImportItems);
    etsImportItems.clear();
}

void AppCore::etsImportReset()
{
    if (etsImportFinalizeTimer)
        etsImportFinalizeTimer->stop();
    etsImportReleaseItems();
    etsImportAbortRequested = false;
    emit etsImportAborted();
    QCoreApplication::processEvents();
    etsImportActive = false;
    etsImportStepRunning = false;
    setEtsImportProgress(0);
    // The rows of the type choice are the model's children and go with it.
    if (etsImportSetDptModel) {
        etsImportSetDptModel->deleteLater();
        setEtsImportSetDptModel(nullptr);
    }
}

void AppCore::etsImportStart(QVariantMap conf)
{
    etsImportAbortRequested = false;
    etsImportStepRunning = true;
    etsImportActive = true;
    setEtsImportProgress(0);

    const QString path = conf.value(QStringLiteral("file")).toString();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        dlgBox(tr("File not found!", "Preferences::Datapoints::EtsImport::Popup::Title - File not found"),
               tr("Please select a valid OPC-Export file exported from ETS (*.esf)",
                  "Preferences::Datapoints::EtsImport::Popup::Text - File not found"),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        etsImportReset();
        return;
    }
    qInfo().noquote() << "Start ETS import process for file:" << QFileInfo(path).fileName();
    QCoreApplication::processEvents();
    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }

    const auto unreadable = [this] {
        dlgBox(tr("File not readable!", "Preferences::Datapoints::EtsImport::Popup::Title - File not readable"),
               tr("The selected file cannot be read, please select a valid OPC-Export file exported from ETS (*.esf)",
                  "Preferences::Datapoints::EtsImport::Popup::Text - File not readable"),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        etsImportReset();
    };
    {
        QFile probe(path);
        if (QFileInfo(path).isDir() || !probe.open(QIODevice::ReadOnly | QIODevice::Text)) {
            unreadable();
            return;
        }
    }

    const QString driverKey = conf.value(QStringLiteral("driver_key")).toString();
    if (driverKey.isEmpty()) {
        dlgBox(tr("Invalid driver!", "Preferences::Datapoints::EtsImport::Popup::Title - Aborting due to invalid driver"),
               tr("Can't process ETS import due invalid driver selected. Please correct and retry.",
                  "Preferences::Datapoints::EtsImport::Popup::Text - ETS Import. Aborting due invalid driver "
                  "description"),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        etsImportReset();
        return;
    }

    const QString driverId = DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_KNX, driverKey);
    emit etsImportGeneratingItems();
    QCoreApplication::processEvents();

    // Reading and splitting run on a worker; the interface stays live and
    // shows the progress, and an abort stops the worker at its next chunk.
    std::atomic_bool stop{false};
    std::atomic<qint64> bytesRead{0};
    const qint64 bytesTotal = qMax<qint64>(1, QFileInfo(path).size());
    QVector<EtsExportRow> rows;
    EtsExportReader::Result result = EtsExportReader::ReadFailed;
    std::unique_ptr<QThread> worker(QThread::create(
        [&] { result = EtsExportReader::readFile(path, &rows, &stop, &bytesRead); }));
    QEventLoop wait;
    QTimer progress;
    progress.setInterval(50);
    connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    connect(&progress, &QTimer::timeout, &wait, [&] {
        setEtsImportProgress(int(qMin<qint64>(99, bytesRead.load() * 100 / bytesTotal)));
        if (etsImportAbortRequested)
            stop = true;
    });
    worker->start();
    progress.start();
    if (!worker->isFinished())
        wait.exec();
    worker->wait();
    progress.stop();

    if (etsImportAbortRequested || result == EtsExportReader::ReadAborted) {
        etsImportReset();
        return;
    }
    if (result != EtsExportReader::ReadOk) {
        unreadable();
        return;
    }
    setEtsImportProgress(100);

    ps_items_map made;
    for (int i = 0; i < rows.size(); ++i) {
        const EtsExportRow &row = rows.at(i);
        made.insert(QString::number(i + 1),
                    new ps_object_item_t(driverId, row.name, row.name, true, QString(), row.address, QString(),
                                         row.type, row.typeformat, QString(), false, QVariantMap(), 0));
        if (etsImportPoll())
            break;
    }
    if (etsImportAbortRequested) {
        qDeleteAll(made);
        etsImportReset();
        return;
    }

    etsImportConf = EtsImportMerge::normalise(conf);
    etsImportReleaseItems();
    etsImportItems = made;

    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }
    emit etsImportItemsGenerated();
    QCoreApplication::processEvents();
    etsImportStepRunning = false;
}

int AppCore::etsImportSystemItemCount()
{
    ItemStore *store = DbMan::getInstance()->getItem_store();
    if (!store || !store->getModel())
        return 0;
    int count = 0;
    for (const QString &key : store->getModel()->getStoreKeys()) {
        const std::unique_ptr<ps_object_item_t> item(ItemModel::copyOfItem(key));
        if (EtsImportMerge::isSystemItem(item.get()))
            ++count;
    }
    return count;
}

void AppCore::etsImportApplyUpdates()
{
    etsImportStepRunning = true;
    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }
    emit etsImportApplyingUpdates();
    QCoreApplication::processEvents();

    const EtsImportMerge::Options options = EtsImportMerge::options(etsImportConf);
    const ps_items_map imported = etsImportItems;
    auto *model = new PrefModel(this);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    if (etsImportSetDptModel) {
        etsImportSetDptModel->deleteLater();
        setEtsImportSetDptModel(nullptr);
    }

    // Copies of the panel's datapoints; "delete existing" needs only those
    // of the BAOS driver, which it keeps unless the user agreed.
    ps_items_map existing;
    ItemStore *store = DbMan::getInstance()->getItem_store();
    if (store && store->getModel() && (!options.deleteExisting || !options.removeSystem)) {
        for (const QString &key : store->getModel()->getStoreKeys()) {
            ps_object_item_t *copy = ItemModel::copyOfItem(key);
            if (copy && options.deleteExisting && !EtsImportMerge::isSystemItem(copy)) {
                delete copy;
                continue;
            }
            if (copy)
                existing.insert(key, copy);
        }
    }

    ps_items_map result;
    const bool done = EtsImportMerge::merge(
        imported, existing, options, &result, [this] { return etsImportPoll(); },
        [](const QString &line) { qInfo().noquote() << line; });

    const auto releaseAll = [&] {
        // Every object once: the imported ones and the copies.
        etsImportItems.clear();
        qDeleteAll(imported);
        qDeleteAll(existing);
        model->deleteLater();
        etsImportReset();
    };
    if (!done || etsImportAbortRequested) {
        releaseAll();
        return;
    }
    // What did not reach the result goes.
    QSet<ps_object_item_t *> kept;
    for (ps_object_item_t *item : qAsConst(result))
        kept.insert(item);
    for (ps_object_item_t *item : imported) {
        if (!kept.contains(item))
            delete item;
    }
    for (ps_object_item_t *item : qAsConst(existing)) {
        if (!kept.contains(item))
            delete item;
    }
    emit etsImportUpdatesApplied();
    QCoreApplication::processEvents();
    etsImportItems = result;

    QHash<QString, QString> labels;
    for (const EtsImportMerge::DptRow &row : EtsImportMerge::dptPass(etsImportItems)) {
        auto *entry = new PrefModelElement(model);
        entry->entryTarget = row.key;
        entry->entryTitle = row.name;
        entry->entrySubtitle = row.placeholder;
        entry->entryTag = row.type;
        entry->entrySection = row.typeformat;
        const QString labelKey = row.type + QLatin1Char('.') + row.typeformat;
        auto label = labels.constFind(labelKey);
        if (label == labels.cend())
            label = labels.insert(labelKey, KnxDptTable::label(row.type, row.typeformat));
        entry->entrySelectionText = label.value();
        entry->entryEnableSelectionText = true;
        entry->entryEnableArrow = true;
        model->append(entry);
    }
    if (etsImportAbortRequested) {
        model->deleteLater();
        etsImportReset();
        return;
    }
    setEtsImportSetDptModel(model);
    if (model->count() > 0)
        emit etsImportDptSelectionRequired();
    else
        emit etsImportDptSelectionSkip();
    QCoreApplication::processEvents();
    etsImportStepRunning = false;
}

void AppCore::etsImportApplyRules()
{
    etsImportStepRunning = true;
    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }
    emit etsImportApplyingRules();
    QCoreApplication::processEvents();
    const EtsImportMerge::Options options = EtsImportMerge::options(etsImportConf);

    QHash<QString, QString> interpreters;
    for (int row = 0; etsImportSetDptModel && row < etsImportSetDptModel->count(); ++row) {
        const PrefModelElement *entry = etsImportSetDptModel->get(row);
        if (!entry)
            continue;
        ps_object_item_t *item = etsImportItems.value(entry->entryTarget);
        if (!item) {
            qWarning().noquote() << QStringLiteral("Cannot set type of item with id %1 present in DPT selection map, "
                                                   "since item for key not existing, skipping")
                                        .arg(entry->entryTarget);
            continue;
        }
        item->setType(entry->entryTag);
        item->setTypeformat(entry->entrySection);
        const QString dpt = entry->entryTag + QLatin1Char('.') + entry->entrySection;
        auto interpreter = interpreters.constFind(dpt);
        if (interpreter == interpreters.cend())
            interpreter = interpreters.insert(dpt, DriverStore::staticGetInterpreterForDpt(
                                                       DriverStore::DRIVER_TYPE_KNX, entry->entryTag, entry->entrySection));
        item->setInterpreter(interpreter.value());
    }
    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }
    QCoreApplication::processEvents();

    if (!options.enableRules) {
        qInfo() << "import rules disabled, skipping import rules";
    } else if (EtsImportLinker::apply(etsImportItems, DbMan::getInstance()->getEtsImportRules(),
                                      options.updateExisting, [this] { return etsImportPoll(); })
               < 0) {
        etsImportReset();
        return;
    }
    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }
    emit etsImportRulesApplied();
    QCoreApplication::processEvents();
    etsImportStepRunning = false;
}

void AppCore::etsImportFinalize()
{
    etsImportStepRunning = true;
    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }
    emit etsImportFinalizing();
    QCoreApplication::processEvents();
    if (!etsImportFinalizeTimer) {
        etsImportFinalizeTimer = new QTimer(this);
        etsImportFinalizeTimer->setSingleShot(true);
        connect(etsImportFinalizeTimer, &QTimer::timeout, etsImportFinalizeTimer,
                [this] { emit etsImportFinalzeTimeout(); }, Qt::DirectConnection);
    }
    etsImportFinalizeTimer->setInterval(etsImportFinalizeTimeoutMs);
    etsImportFinalizeTimer->start();

    ItemStore *store = DbMan::getInstance()->getItem_store();
    if (store) {
        store->etsImportPending = true;
        // The request carries the datapoints as data; the objects stay ours.
        store->request_set_items(etsImportItems);
    }
    etsImportStepRunning = false;
}

void AppCore::etsImportSetDpt(QString key, int typeEnum)
{
    ps_object_item_t *item = etsImportItems.value(key);
    if (item)
        item->setProperty("type", KnxDptTable::tag(typeEnum));
}

void AppCore::etsImportAbort()
{
    etsImportAbortRequested = true;
    QCoreApplication::processEvents();
    if (!etsImportStepRunning)
        etsImportReset();
    if (ItemStore *store = DbMan::getInstance()->getItem_store())
        store->etsImportPending = false;
}
