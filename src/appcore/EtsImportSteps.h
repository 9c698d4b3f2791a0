#pragma once

#include "persistent/objects/element_types.h"

#include <QElapsedTimer>
#include <QVector>

#include <memory>
#include <QObject>
#include <QString>
#include <QVariantMap>

class EtsDptChoiceModel;
class EtsImportTable;
class PrefModel;
class QTimer;

// The running ETS import: the steps the import wizard calls one after the
// other on the GUI thread (start, apply updates, apply rules, finalise),
// each announced by its signals. The export file is read and split on a
// worker thread into a table of plain rows; the panel's datapoints join it
// as copies owned here. Datapoint objects are made from the rows only when
// the finalising step hands them to the database.
class EtsImportSteps : public QObject
{
    Q_OBJECT

public:
    // Longest wait for the database after finalising; shortest time
    // between two rounds of pending events while a step runs.
    static constexpr int FinalizeTimeoutMs = 60000;
    static constexpr int PumpMs = 10;

    explicit EtsImportSteps(QObject *parent = nullptr);
    ~EtsImportSteps() override;

    void start(const QVariantMap &conf);
    void applyUpdates();
    void applyRules();
    void finalize();
    void setDpt(const QString &key, int typeEnum);
    void abort();
    // The database has taken the datapoints.
    void done();
    // Datapoints of the BAOS driver in the panel database.
    static int systemItemCount();

    // The rows of the datapoint type choice; null between imports.
    PrefModel *dptModel() const;
    void setDptModel(EtsDptChoiceModel *value);
    // Share of the export file read, 0 to 100.
    int progress() const { return readProgress; }
    // Lines of the export file that gave no datapoint; kept until the next
    // import starts.
    int skippedLines() const { return skipped; }
    // The file's lines did not tell its layout; kept as the skipped lines.
    bool layoutUncertain() const { return uncertain; }
    void setFinalizeTimeout(int ms) { finalizeTimeoutMs = ms; }

signals:
    // A box for the user: the file or driver cannot be imported.
    void refused(const QString &title, const QString &description);
    void generatingItems();
    void itemsGenerated();
    void dptSelectionRequired();
    void dptSelectionSkip();
    void applyingUpdates();
    void updatesApplied();
    void applyingRules();
    void rulesApplied();
    void finalizing();
    void finalizeTimeout();
    void finished();
    void aborted();
    void dptModelChanged();
    void progressChanged(int value);
    void skippedLinesChanged(int count);
    void layoutUncertainChanged(bool uncertain);

private:
    void reset();
    // Starts a step: false (and reset) on an abort or when not `ready`,
    // else the step's signal is emitted and pending events run.
    bool beginStep(bool ready, void (EtsImportSteps::*announce)());
    // Runs pending events at most every PumpMs; true when an abort was
    // asked for.
    bool poll();
    void releaseItems();
    void setProgress(int value);
    void setSkippedLines(int count);
    void setLayoutUncertain(bool value);

    QVariantMap importConf;
    QString driverId;
    std::shared_ptr<EtsImportTable> table;
    // Copies of the panel's datapoints, the origins of the table's other rows.
    QVector<database::persistent::objects::ps_object_item_t *> copies;
    EtsDptChoiceModel *dptChoice = nullptr;
    bool abortRequested = false;
    bool stepRunning = false;
    bool active = false;
    QTimer *finalizeTimer = nullptr;
    int readProgress = 0;
    int skipped = 0;
    bool uncertain = false;
    int finalizeTimeoutMs = FinalizeTimeoutMs;
    QElapsedTimer pumpClock;
    unsigned pollCalls = 0;
};
