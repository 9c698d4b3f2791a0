// The steps of the ETS import. Message texts keep the catalogue context
// "AppCore" they were translated under.

#include "EtsImportSteps.h"

#include "DbMan.h"
#include "DriverStore.h"
#include "EtsExportReader.h"
#include "EtsImportLinker.h"
#include "EtsImportMerge.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "KnxDptTable.h"
#include "PrefModel.h"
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
#include <memory>

using database::persistent::objects::ps_items_map;
using database::persistent::objects::ps_object_item_t;

EtsImportSteps::EtsImportSteps(QObject *parent)
    : QObject(parent)
    , dptChoice(new PrefModel(this))
{
}

EtsImportSteps::~EtsImportSteps()
{
    qDeleteAll(items);
}

void EtsImportSteps::setDptModel(PrefModel *value)
{
    if (dptChoice == value)
        return;
    dptChoice = value;
    emit dptModelChanged();
}

void EtsImportSteps::done()
{
    if (!active)
        return;
    if (finalizeTimer)
        finalizeTimer->stop();
    // The database holds the datapoints now.
    releaseItems();
    emit finished();
    QCoreApplication::processEvents();
    stepRunning = false;
    active = false;
    setProgress(0);
    // The rows of the type choice are the model's children and go with it.
    if (dptChoice) {
        dptChoice->deleteLater();
        setDptModel(nullptr);
    }
}

bool EtsImportSteps::poll()
{
    if (!pumpClock.isValid() || pumpClock.elapsed() >= PumpMs) {
        QCoreApplication::processEvents();
        pumpClock.start();
    }
    return abortRequested;
}

void EtsImportSteps::setProgress(int value)
{
    if (readProgress == value)
        return;
    readProgress = value;
    emit progressChanged(value);
}

void EtsImportSteps::releaseItems()
{
    qDeleteAll(items);
    items.clear();
}

void EtsImportSteps::reset()
{
    if (finalizeTimer)
        finalizeTimer->stop();
    releaseItems();
    abortRequested = false;
    emit aborted();
    QCoreApplication::processEvents();
    active = false;
    stepRunning = false;
    setProgress(0);
    // The rows of the type choice are the model's children and go with it.
    if (dptChoice) {
        dptChoice->deleteLater();
        setDptModel(nullptr);
    }
}

void EtsImportSteps::start(const QVariantMap &conf)
{
    abortRequested = false;
    stepRunning = true;
    active = true;
    setProgress(0);

    const QString path = conf.value(QStringLiteral("file")).toString();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        emit refused(QCoreApplication::translate("AppCore", "File not found!",
                                                 "Preferences::Datapoints::EtsImport::Popup::Title - File not found"),
                     QCoreApplication::translate("AppCore", "Please select a valid OPC-Export file exported from ETS (*.esf)",
                                                 "Preferences::Datapoints::EtsImport::Popup::Text - File not found"));
        reset();
        return;
    }
    qInfo().noquote() << "Start ETS import process for file:" << QFileInfo(path).fileName();
    QCoreApplication::processEvents();
    if (abortRequested) {
        reset();
        return;
    }

    const auto unreadable = [this] {
        emit refused(QCoreApplication::translate("AppCore", "File not readable!",
                                                 "Preferences::Datapoints::EtsImport::Popup::Title - File not readable"),
                     QCoreApplication::translate("AppCore",
                                                 "The selected file cannot be read, please select a valid OPC-Export "
                                                 "file exported from ETS (*.esf)",
                                                 "Preferences::Datapoints::EtsImport::Popup::Text - File not readable"));
        reset();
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
        emit refused(QCoreApplication::translate("AppCore", "Invalid driver!",
                                                 "Preferences::Datapoints::EtsImport::Popup::Title - Aborting due to "
                                                 "invalid driver"),
                     QCoreApplication::translate("AppCore",
                                                 "Can't process ETS import due invalid driver selected. Please "
                                                 "correct and retry.",
                                                 "Preferences::Datapoints::EtsImport::Popup::Text - ETS Import. "
                                                 "Aborting due invalid driver description"));
        reset();
        return;
    }

    const QString driverId = DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_KNX, driverKey);
    emit generatingItems();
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
        setProgress(int(qMin<qint64>(99, bytesRead.load() * 100 / bytesTotal)));
        if (abortRequested)
            stop = true;
    });
    worker->start();
    progress.start();
    if (!worker->isFinished())
        wait.exec();
    worker->wait();
    progress.stop();

    if (abortRequested || result == EtsExportReader::ReadAborted) {
        reset();
        return;
    }
    if (result != EtsExportReader::ReadOk) {
        unreadable();
        return;
    }
    setProgress(100);

    ps_items_map made;
    for (int i = 0; i < rows.size(); ++i) {
        const EtsExportRow &row = rows.at(i);
        made.insert(QString::number(i + 1),
                    new ps_object_item_t(driverId, row.name, row.name, true, QString(), row.address, QString(),
                                         row.type, row.typeformat, QString(), false, QVariantMap(), 0));
        if (poll())
            break;
    }
    if (abortRequested) {
        qDeleteAll(made);
        reset();
        return;
    }

    importConf = EtsImportMerge::normalise(conf);
    releaseItems();
    items = made;

    if (abortRequested) {
        reset();
        return;
    }
    emit itemsGenerated();
    QCoreApplication::processEvents();
    stepRunning = false;
}

int EtsImportSteps::systemItemCount()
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

void EtsImportSteps::applyUpdates()
{
    stepRunning = true;
    if (abortRequested) {
        reset();
        return;
    }
    emit applyingUpdates();
    QCoreApplication::processEvents();

    const EtsImportMerge::Options options = EtsImportMerge::options(importConf);
    const ps_items_map imported = items;
    auto *model = new PrefModel(this);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    if (dptChoice) {
        dptChoice->deleteLater();
        setDptModel(nullptr);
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
        imported, existing, options, &result, [this] { return poll(); },
        [](const QString &line) { qInfo().noquote() << line; });

    const auto releaseAll = [&] {
        // Every object once: the imported ones and the copies.
        items.clear();
        qDeleteAll(imported);
        qDeleteAll(existing);
        model->deleteLater();
        reset();
    };
    if (!done || abortRequested) {
        releaseAll();
        return;
    }
    // What did not reach the result goes; the steps hold only the result
    // from here on, as events run before the next line.
    items = result;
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
    emit updatesApplied();
    QCoreApplication::processEvents();

    QHash<QString, QString> labels;
    for (const EtsImportMerge::DptRow &row : EtsImportMerge::dptPass(items)) {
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
    if (abortRequested) {
        model->deleteLater();
        reset();
        return;
    }
    setDptModel(model);
    if (model->count() > 0)
        emit dptSelectionRequired();
    else
        emit dptSelectionSkip();
    QCoreApplication::processEvents();
    stepRunning = false;
}

void EtsImportSteps::applyRules()
{
    stepRunning = true;
    if (abortRequested) {
        reset();
        return;
    }
    emit applyingRules();
    QCoreApplication::processEvents();
    const EtsImportMerge::Options options = EtsImportMerge::options(importConf);

    QHash<QString, QString> interpreters;
    for (int row = 0; dptChoice && row < dptChoice->count(); ++row) {
        const PrefModelElement *entry = dptChoice->get(row);
        if (!entry)
            continue;
        ps_object_item_t *item = items.value(entry->entryTarget);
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
    if (abortRequested) {
        reset();
        return;
    }
    QCoreApplication::processEvents();

    if (!options.enableRules) {
        qInfo() << "import rules disabled, skipping import rules";
    } else if (EtsImportLinker::apply(items, DbMan::getInstance()->getEtsImportRules(),
                                      options.updateExisting, [this] { return poll(); })
               < 0) {
        reset();
        return;
    }
    if (abortRequested) {
        reset();
        return;
    }
    emit rulesApplied();
    QCoreApplication::processEvents();
    stepRunning = false;
}

void EtsImportSteps::finalize()
{
    stepRunning = true;
    if (abortRequested) {
        reset();
        return;
    }
    emit finalizing();
    QCoreApplication::processEvents();
    if (!finalizeTimer) {
        finalizeTimer = new QTimer(this);
        finalizeTimer->setSingleShot(true);
        connect(finalizeTimer, &QTimer::timeout, finalizeTimer,
                [this] { emit finalizeTimeout(); }, Qt::DirectConnection);
    }
    finalizeTimer->setInterval(finalizeTimeoutMs);
    finalizeTimer->start();

    ItemStore *store = DbMan::getInstance()->getItem_store();
    if (store) {
        store->etsImportPending = true;
        // The request carries the datapoints as data; the objects stay ours.
        store->request_set_items(items);
    }
    stepRunning = false;
}

void EtsImportSteps::setDpt(const QString &key, int typeEnum)
{
    ps_object_item_t *item = items.value(key);
    if (item)
        item->setProperty("type", KnxDptTable::tag(typeEnum));
}

void EtsImportSteps::abort()
{
    abortRequested = true;
    QCoreApplication::processEvents();
    if (!stepRunning)
        reset();
    if (ItemStore *store = DbMan::getInstance()->getItem_store())
        store->etsImportPending = false;
}
