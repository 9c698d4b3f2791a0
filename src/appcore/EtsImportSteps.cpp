// The steps of the ETS import. Message texts keep the catalogue context
// "AppCore" they were translated under.

#include "EtsImportSteps.h"

#include "ChosenFile.h"
#include "DbMan.h"
#include "DriverStore.h"
#include "EtsDptChoiceModel.h"
#include "EtsExportReader.h"
#include "EtsImportLinker.h"
#include "EtsImportMerge.h"
#include "EtsImportTable.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "KnxDptTable.h"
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
{
}

EtsImportSteps::~EtsImportSteps()
{
    // The copies made in applyUpdates belong to this object, not to the table that refers to them.
    qDeleteAll(copies);
}

PrefModel *EtsImportSteps::dptModel() const
{
    return dptChoice;
}

void EtsImportSteps::setDptModel(EtsDptChoiceModel *value)
{
    // The previous model is not deleted here; callers schedule deleteLater on it before they set
    // another one.
    if (dptChoice == value)
        return;
    dptChoice = value;
    emit dptModelChanged();
}

// Closes an import that went through. Without an active import it returns at once, so a call after
// reset, or a second one, emits nothing.
void EtsImportSteps::done()
{
    if (!active)
        return;
    // Stopped first, so that finalizeTimeout cannot fire while the events below are processed.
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

// Keeps the interface alive inside long loops and tells them whether to stop. Processing events is
// what lets abort() run in the middle of a step; the loop then sees the flag in the return value.
bool EtsImportSteps::poll()
{
    // The clock is read every few calls: a call may come per datapoint.
    if (++pollCalls % 64 != 0 && pumpClock.isValid())
        return abortRequested;
    if (!pumpClock.isValid() || pumpClock.elapsed() >= PumpMs) {
        QCoreApplication::processEvents();
        // Restarted after the events, so the time their handlers took does not count towards the
        // next interval.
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

void EtsImportSteps::setSkippedLines(int count)
{
    if (skipped == count)
        return;
    skipped = count;
    emit skippedLinesChanged(count);
}

void EtsImportSteps::setLayoutUncertain(bool value)
{
    if (uncertain == value)
        return;
    uncertain = value;
    emit layoutUncertainChanged(value);
}

void EtsImportSteps::releaseItems()
{
    // The table refers to the copies, so this object's hold on it goes before they are deleted.
    table.reset();
    qDeleteAll(copies);
    copies.clear();
}

// Ends an import early, for a user's abort as well as for a refusal or a failed step, and emits
// aborted in each case. It clears abortRequested, so a step has to return right after calling it:
// a later check of the flag would no longer see the abort.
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

// First step: checks the file and the driver, reads the export on a worker thread and keeps the
// resulting table for the later steps. It ends either with itemsGenerated or in reset; a refusal
// emits refused and then aborted.
void EtsImportSteps::start(const QVariantMap &conf)
{
    abortRequested = false;
    // While this is set, abort() only raises the flag and leaves the cleanup to the running step,
    // so the table is not freed under code that still uses it.
    stepRunning = true;
    active = true;
    setProgress(0);
    setSkippedLines(0);
    setLayoutUncertain(false);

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
    // The events just processed may have carried an abort.
    if (abortRequested) {
        reset();
        return;
    }

    // Reports and resets but cannot leave start itself, so each caller has to return after it.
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
        // Opening the file once up front reports an unreadable one before the driver is checked or
        // a thread started. The block closes it again before the worker opens it.
        QFile probe;
        ::utility::files::FileFailure failure;
        if (!::utility::files::ChosenFile::openToRead(&probe, path, QIODevice::ReadOnly, &failure)) {
            qInfo().noquote() << "ETS export not read:" << failure.text();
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
    // At least 1, so an empty file does not lead to a division by zero in the progress.
    const qint64 bytesTotal = qMax<qint64>(1, QFileInfo(path).size());
    // The worker fills a table of its own; the member is replaced only after a complete read.
    auto read = std::make_shared<EtsImportTable>();
    EtsExportReader::Result result = EtsExportReader::ReadFailed;
    EtsExportReader::Summary summary;
    // The thread writes to locals of this function by reference, so no path may leave start before
    // worker->wait() has returned. After that wait, result and summary can be read without a lock.
    std::unique_ptr<QThread> worker(QThread::create(
        [&] { result = EtsExportReader::readTable(path, read.get(), &stop, &bytesRead, nullptr, &summary); }));
    QEventLoop wait;
    QTimer progress;
    progress.setInterval(50);
    // Queued, so the quit is delivered inside wait.exec(). If the thread ended between the
    // isFinished check and exec, a direct call would reach a loop not yet running and be lost, and
    // exec would not return.
    connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    connect(&progress, &QTimer::timeout, &wait, [&] {
        // Capped at 99, as 100 is set only after a successful read. With 2000 bytes in total, 500
        // read give 25, and 2000 read still give 99.
        setProgress(int(qMin<qint64>(99, bytesRead.load() * 100 / bytesTotal)));
        // The worker does not look at abortRequested; this timer passes the abort on, within about
        // 50 ms.
        if (abortRequested)
            stop = true;
    });
    worker->start();
    progress.start();
    if (!worker->isFinished())
        wait.exec();
    // The loop may have been skipped or left just as the thread was ending; destroying a QThread
    // that still runs is fatal.
    worker->wait();
    progress.stop();

    // An abort counts even if the worker had already read the file to its end.
    if (abortRequested || result == EtsExportReader::ReadAborted) {
        reset();
        return;
    }
    if (result != EtsExportReader::ReadOk) {
        unreadable();
        return;
    }
    setProgress(100);
    qInfo().noquote() << (summary.layout == EtsExportReader::AddressInPath
                              ? "ETS export read with the group address in the group path and the name beside it:"
                              : "ETS export read with the name in the group path and the group address beside it:")
                      << read->rowCount() << "group addresses," << summary.skipped << "lines skipped";
    setSkippedLines(summary.skipped);
    setLayoutUncertain(summary.layoutUncertain);

    // The later steps take their options from this stored form, not from conf.
    importConf = EtsImportMerge::normalise(conf);
    releaseItems();
    table = read;
    this->driverId = driverId;
    if (poll()) {
        reset();
        return;
    }
    // stepRunning is still set while the handlers run, so an abort arriving here only raises the
    // flag, and beginStep of the next step acts on it.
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
        // copyOfItem hands over a new object, which the unique_ptr frees after the check.
        const std::unique_ptr<ps_object_item_t> item(ItemModel::copyOfItem(key));
        if (EtsImportMerge::isSystemItem(item.get()))
            ++count;
    }
    return count;
}

// Common entry of the later steps: marks the step as running, then emits the signal passed as a
// member pointer. A pending abort or a missing precondition ends in reset, and the caller must
// return on false because the table is gone by then.
bool EtsImportSteps::beginStep(bool ready, void (EtsImportSteps::*announce)())
{
    stepRunning = true;
    if (abortRequested || !ready) {
        reset();
        return false;
    }
    emit(this->*announce)();
    QCoreApplication::processEvents();
    return true;
}

void EtsImportSteps::applyUpdates()
{
    if (!beginStep(bool(table), &EtsImportSteps::applyingUpdates))
        return;

    const EtsImportMerge::Options options = EtsImportMerge::options(importConf);
    // A type choice left from an earlier pass was built on older table contents, so it is dropped
    // before the merge.
    if (dptChoice) {
        dptChoice->deleteLater();
        setDptModel(nullptr);
    }

    // Copies of the panel's datapoints join the table after the rows of
    // the file; "delete existing" needs only those of the BAOS driver,
    // which it keeps unless the user agreed.
    const int firstExisting = table->rowCount();
    ItemStore *store = DbMan::getInstance()->getItem_store();
    // Three cases follow from the options. Without deleteExisting each datapoint of the panel is
    // copied; with it but without removeSystem, only the system items; with both, none, and the
    // loop is skipped.
    if (store && store->getModel() && (!options.deleteExisting || !options.removeSystem)) {
        for (const QString &key : store->getModel()->getStoreKeys()) {
            ps_object_item_t *copy = ItemModel::copyOfItem(key);
            if (copy && options.deleteExisting && !EtsImportMerge::isSystemItem(copy)) {
                delete copy;
                continue;
            }
            if (!copy)
                continue;
            // The list takes ownership before the table refers to the copy, so releaseItems can
            // free it on each way out.
            copies.append(copy);
            table->addItem(copy, key);
        }
    }

    // firstExisting is the border between the two sources: with 300 rows from the file it is 300,
    // and rows from 300 on are the panel's. Passing poll lets an abort stop the merge.
    const bool done = EtsImportMerge::merge(
        table.get(), firstExisting, options, [this] { return poll(); },
        [](const QString &line) { qInfo().noquote() << line; });
    if (!done || abortRequested) {
        reset();
        return;
    }
    emit updatesApplied();
    QCoreApplication::processEvents();
    if (abortRequested) {
        reset();
        return;
    }

    auto *model = new EtsDptChoiceModel(table, EtsImportMerge::dptPass(table.get()), this);
    // Keeps the QML engine from claiming the model. Its life ends through deleteLater in this
    // class or with its parent.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    setDptModel(model);
    // With no type left to choose, the empty model stays set, and the loop in applyRules simply
    // has no rows.
    if (model->count() > 0)
        emit dptSelectionRequired();
    else
        emit dptSelectionSkip();
    QCoreApplication::processEvents();
    stepRunning = false;
}

// Writes the chosen types into the table, then runs the import rules if they are enabled.
void EtsImportSteps::applyRules()
{
    if (!beginStep(true, &EtsImportSteps::applyingRules))
        return;
    const EtsImportMerge::Options options = EtsImportMerge::options(importConf);

    // Interpreters are looked up once per type and subtype.
    EtsImportTable::Memo<QPair<quint64, quint64>, EtsImportTable::Span> interpreters;
    for (int row = 0; table && dptChoice && row < dptChoice->count(); ++row) {
        // A choice row leads to an entry and the entry to a table row; a negative entry means the
        // key is no longer in the table.
        const int entry = dptChoice->entryAt(row);
        if (entry < 0) {
            qWarning().noquote() << QStringLiteral("Cannot set type of item with id %1 present in DPT selection map, "
                                                   "since item for key not existing, skipping")
                                        .arg(dptChoice->get(row)->entryTarget);
            continue;
        }
        const int item = table->entries().at(entry).row;
        const EtsImportTable::Span tag = dptChoice->tagAt(row);
        const EtsImportTable::Span section = dptChoice->sectionAt(row);
        table->setField(item, EtsImportTable::Type, tag);
        table->setField(item, EtsImportTable::Typeformat, section);
        // The pair of ids serves as the lookup key, so text is needed only for a new pair. If 200
        // rows share one type and subtype, DriverStore is asked once.
        const QPair<quint64, quint64> dpt(EtsImportTable::idOf(tag), EtsImportTable::idOf(section));
        const EtsImportTable::Span interpreter = interpreters.get(dpt, [&] {
            return table->shared(DriverStore::staticGetInterpreterForDpt(DriverStore::DRIVER_TYPE_KNX,
                                                                         table->text(tag), table->text(section)));
        });
        table->setField(item, EtsImportTable::Interpreter, interpreter);
    }
    if (abortRequested) {
        reset();
        return;
    }
    QCoreApplication::processEvents();

    // Disabled rules still count as a completed step, and rulesApplied follows. When they are
    // enabled, a missing table or a negative result from the linker ends in reset.
    if (!options.enableRules) {
        qInfo() << "import rules disabled, skipping import rules";
    } else if (!table
               || EtsImportLinker::apply(table.get(), DbMan::getInstance()->getEtsImportRules(),
                                      options.updateExisting, [this] { return poll(); })
               < 0) {
        reset();
        return;
    }
    // Catches an abort that came in after the linker's last poll, or while events were processed
    // with the rules disabled.
    if (abortRequested) {
        reset();
        return;
    }
    emit rulesApplied();
    QCoreApplication::processEvents();
    stepRunning = false;
}

// Last step: sends the whole table to the store as one request. The import stays active
// afterwards, until done() or reset() ends it.
void EtsImportSteps::finalize()
{
    if (!beginStep(true, &EtsImportSteps::finalizing))
        return;
    // Created once and reused by later imports. Running out only emits finalizeTimeout; the import
    // itself is not reset.
    if (!finalizeTimer) {
        finalizeTimer = new QTimer(this);
        finalizeTimer->setSingleShot(true);
        connect(finalizeTimer, &QTimer::timeout, finalizeTimer,
                [this] { emit finalizeTimeout(); }, Qt::DirectConnection);
    }
    finalizeTimer->setInterval(finalizeTimeoutMs);
    finalizeTimer->start();

    ItemStore *store = DbMan::getInstance()->getItem_store();
    if (store && table) {
        // Set before the request goes out; abort() clears it again.
        store->etsImportPending = true;
        // The request carries the datapoints as data: the new objects go
        // once it is sent, the copies stay with the steps.
        ps_items_map items;
        // Owns only the objects built for rows without an origin. Rows with an origin stand for
        // entries of copies, and freeing those here would delete them twice.
        std::vector<std::unique_ptr<ps_object_item_t>> made;
        for (const EtsImportTable::Entry &entry : table->entries()) {
            ps_object_item_t *item = table->toItem(entry.row, driverId);
            if (!table->row(entry.row).origin)
                made.emplace_back(item);
            items.insert(table->keyText(entry.key), item);
        }
        store->request_set_items(items);
    }
    // From here until done(), an abort finds no running step and resets at once.
    stepRunning = false;
}

void EtsImportSteps::setDpt(const QString &key, int typeEnum)
{
    // Without a table or with an unknown key the call does nothing. Only the type field is
    // written; applyRules later overwrites it for rows listed in the type choice.
    const int entry = table ? table->entryOfKey(key) : -1;
    if (entry >= 0)
        table->setField(table->entries().at(entry).row, EtsImportTable::Type,
                        table->shared(KnxDptTable::tag(typeEnum)));
}

void EtsImportSteps::abort()
{
    abortRequested = true;
    QCoreApplication::processEvents();
    // Between steps nobody would look at the flag, so the cleanup happens here. Within a step, the
    // step itself sees the flag and resets.
    if (!stepRunning)
        reset();
    if (ItemStore *store = DbMan::getInstance()->getItem_store())
        store->etsImportPending = false;
}
