// The ETS import wizard's members, handed to the import steps.

#include "AppCore.h"

#include "EtsImportSteps.h"

// Connects the ETS import steps to the rest of AppCore and passes calls both ways. The setup
// creates the steps object and links its signals to AppCore members of its own, so progress,
// questions and results come back through these. The other methods hand a request or query
// straight to that object and keep no state here. Nearly all of them use the pointer unchecked, so
// the setup must run before the first of them is called.
void AppCore::setUpEtsImport()
{
    // AppCore is passed as the constructor's only argument; the pointer kept here is the one used
    // by the getters and the step calls below.
    etsImport = new EtsImportSteps(this);
    // A refusal is the one signal turned into a dialog here; the others go on to AppCore members.
    connect(etsImport, &EtsImportSteps::refused, this, [this](const QString &title, const QString &description) {
        dlgBox(title, description, NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    });
    connect(etsImport, &EtsImportSteps::generatingItems, this, &AppCore::etsImportGeneratingItems);
    connect(etsImport, &EtsImportSteps::itemsGenerated, this, &AppCore::etsImportItemsGenerated);
    connect(etsImport, &EtsImportSteps::dptSelectionRequired, this, &AppCore::etsImportDptSelectionRequired);
    connect(etsImport, &EtsImportSteps::dptSelectionSkip, this, &AppCore::etsImportDptSelectionSkip);
    connect(etsImport, &EtsImportSteps::applyingUpdates, this, &AppCore::etsImportApplyingUpdates);
    connect(etsImport, &EtsImportSteps::updatesApplied, this, &AppCore::etsImportUpdatesApplied);
    connect(etsImport, &EtsImportSteps::applyingRules, this, &AppCore::etsImportApplyingRules);
    connect(etsImport, &EtsImportSteps::rulesApplied, this, &AppCore::etsImportRulesApplied);
    connect(etsImport, &EtsImportSteps::finalizing, this, &AppCore::etsImportFinalizing);
    connect(etsImport, &EtsImportSteps::finalizeTimeout, this, &AppCore::etsImportFinalzeTimeout);
    connect(etsImport, &EtsImportSteps::finished, this, &AppCore::etsImportDone);
    connect(etsImport, &EtsImportSteps::aborted, this, &AppCore::etsImportAborted);
    connect(etsImport, &EtsImportSteps::dptModelChanged, this, &AppCore::etsImportSetDptModelChanged);
    connect(etsImport, &EtsImportSteps::progressChanged, this, &AppCore::etsImportProgressChanged);
    connect(etsImport, &EtsImportSteps::skippedLinesChanged, this, &AppCore::etsImportSkippedLinesChanged);
    connect(etsImport, &EtsImportSteps::layoutUncertainChanged, this, &AppCore::etsImportLayoutUncertainChanged);
}

PrefModel *AppCore::getEtsImportSetDptModel() const
{
    return etsImport->dptModel();
}

int AppCore::getEtsImportProgress() const
{
    return etsImport->progress();
}

int AppCore::getEtsImportSkippedLines() const
{
    return etsImport->skippedLines();
}

bool AppCore::getEtsImportLayoutUncertain() const
{
    return etsImport->layoutUncertain();
}

void AppCore::setEtsImportFinalizeTimeout(int ms)
{
    etsImport->setFinalizeTimeout(ms);
}

void AppCore::etsImportStart(QVariantMap conf)
{
    etsImport->start(conf);
}

// Goes to a static function, so the count can be asked for even before setUpEtsImport has run.
int AppCore::etsImportSystemItemCount()
{
    return EtsImportSteps::systemItemCount();
}

void AppCore::etsImportApplyUpdates()
{
    etsImport->applyUpdates();
}

void AppCore::etsImportApplyRules()
{
    etsImport->applyRules();
}

void AppCore::etsImportFinalize()
{
    etsImport->finalize();
}

void AppCore::etsImportSetDpt(QString key, int typeEnum)
{
    etsImport->setDpt(key, typeEnum);
}

void AppCore::etsImportAbort()
{
    etsImport->abort();
}

// Runs opposite to etsImportDone: that one is reached by the finished signal of the steps, while
// this one tells the steps that the import is done.
void AppCore::onEtsImportDone()
{
    etsImport->done();
}
