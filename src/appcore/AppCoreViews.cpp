// Element detail, schedule and scenario editor views.

#include "AppCore.h"

#include "ActionModel.h"
#include "DbMan.h"
#include "ItemPickerList.h"
#include "Scenario.h"
#include "ScenarioActionsList.h"
#include "ScenarioList.h"
#include "ScenaryStore.h"
#include "SchedulerStore.h"
#include "TaskModel.h"
#include "ThermoModel.h"
#include "ThermoStore.h"
#include "classlogs.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_thermostat_t.h"

#include <QQmlEngine>

using namespace utility::logs;

// Validates element settings and opens the detail, schedule and scenario editor views. The show
// methods share one path: fetch the view object of a slot, give it its data as properties, prepare
// the models behind it and then ask the document of the application frame to display it. A slot
// without a view object ends the call with nothing shown. Objects made here for QML are marked as
// owned by C++, so the QML engine does not collect them, and are replaced or deleted by this code.
bool AppCore::checkElementConfig(ps_object_element_t *element)
{
    using database::persistent::objects::psoe_scenario;
    using database::persistent::objects::psoe_thermo_logic;
    if (!element)
        return false;
    // Shows the reason and returns false, so that a failed check can be reported and left in one
    // statement.
    const auto refuse = [this](const QString &title, const QString &description) {
        dlgBox(title, description, NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        return false;
    };
    DbMan *db = databaseManager();
    const int type = element->getTypeIndex();
    if (type == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC) {
        const auto *logic = qobject_cast<psoe_thermo_logic *>(element);
        ThermoStore *thermos = db->getThermo_store();
        ThermoModel *model = thermos ? thermos->getModel() : nullptr;
        // The copy serves just to prove that the thermostat id exists, and the unique_ptr deletes
        // it when the method returns. A failed cast or a missing model leaves it null and counts
        // as an invalid id.
        std::unique_ptr<QObject> thermostat(logic && model ? model->getCopyByKey(logic->getThermo_id(), true) : nullptr);
        if (!thermostat) {
            return refuse(tr("Invalid configuration!",
                             "Preferences::ElementsList::Element::Popup::Title - Element thermostat logic with invalid thermostat logic id"),
                          tr("Invalid thermostat id; please correct and retry",
                             "Preferences::ElementsList::Element::Popup::Text - Element thermostat logic with invalid thermostat logic id"));
        }
        return true;
    }
    // A KNX scenario refers to no stored sequence; it skips this branch and is checked for its
    // function map like other elements.
    if (type == ps_object_element_t::ELEMENT_TYPE_SCENARIO && !element->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO)) {
        const auto *sequence = qobject_cast<psoe_scenario *>(element);
        ScenaryStore *scenarios = db->getScenary_store();
        if (!sequence || !scenarios || !scenarios->getScenaryByKey(sequence->getScenario_id())) {
            return refuse(tr("Invalid configuration!", "Preferences::ElementsList::Element::Popup::Title - Sequence with empty sequence id"),
                          tr("Invalid sequence id; please correct and retry",
                             "Preferences::ElementsList::Element::Popup::Text - Sequence with invalid sequence id"));
        }
        return true;
    }
    // For the remaining types one linked function is enough; the linked datapoints themselves are
    // not examined.
    if (element->getFunction_map().isEmpty()) {
        return refuse(tr("Invalid configuration!", "Preferences::ElementsList::Element::Popup::Title - Element with empty function map"),
                      tr("No function linked to a datapoint; please correct and retry",
                         "Preferences::ElementsList::Element::Popup::Text - Element with empty function map"));
    }
    return true;
}

// Opens the editor of one schedule. View and task model have to receive the same scheduler and
// element, since the view shows the one and lists its tasks from the other.
void AppCore::showSchedulerDetail(ps_object_element_t *element, ps_object_scheduler_t *scheduler,
                                  QString schedulerKey, bool editModeAddNew)
{
    QObject *view = viewObject(SlotScheduleDetail);
    if (!view)
        return;
    view->setProperty("element", QVariant::fromValue<QObject *>(element));
    view->setProperty("scheduler", QVariant::fromValue<QObject *>(scheduler));
    view->setProperty("schedulerKey", schedulerKey);
    view->setProperty("editModeAddNew", editModeAddNew);
    DbMan *dbman = DbMan::getInstance();
    if (SchedulerStore *store = dbman->getScheduler_store()) {
        TaskModel *tasks = store->getTaskModel();
        // Set once and then kept; scheduler and element change with each opening.
        if (!tasks->elementStore)
            tasks->elementStore = dbman->getElement_store();
        tasks->scheduler = scheduler;
        tasks->element = element;
    }
    // Called last, so that the view appears with its properties and its model already set.
    callDocument(getAppFrame(), "showTimeScheduleView", {QVariant::fromValue(view)});
}

// Opens the editor of a single task, with the task's actions supplied by the action model.
void AppCore::showSchedulerTaskDetail(ps_object_element_t *element, ps_object_scheduler_t *scheduler,
                                      ps_object_astro_t *task, QString taskKey, int taskType, bool editModeAddNew)
{
    QObject *view = viewObject(SlotTaskDetail);
    if (!view)
        return;
    view->setProperty("element", QVariant::fromValue<QObject *>(element));
    view->setProperty("scheduler", QVariant::fromValue<QObject *>(scheduler));
    view->setProperty("task", QVariant::fromValue<QObject *>(task));
    view->setProperty("taskKey", taskKey);
    view->setProperty("taskTypePreEdit", taskType);
    view->setProperty("editModeAddNew", editModeAddNew);
    DbMan *dbman = DbMan::getInstance();
    if (SchedulerStore *store = dbman->getScheduler_store()) {
        ActionModel *actions = store->getActionModel();
        if (!actions->elementStore)
            actions->elementStore = dbman->getElement_store();
        // The model gets a pointer to the task's own map, not a copy, so edits and lifetime follow
        // the task: it must stay alive as long as the model uses the map. Without a task the
        // pointer is cleared, which also drops the map of the task shown before.
        actions->actionMap = task ? &task->getObjectsCRef() : nullptr;
        actions->element = element;
    }
    callDocument(getAppFrame(), "showTimeScheduleView", {QVariant::fromValue(view)});
}

// The view name decides what dataPointer must hold: an element for "Overview", a Scenario for
// "ActionList" and "ActionListFromOverview". Other names are ignored.
void AppCore::showScenarioEdtiorView(QVariant dataPointer, QString view)
{
    DbMan *dbman = DbMan::getInstance();
    if (view == QLatin1String("Overview")) {
        auto *element = qobject_cast<ps_object_element_t *>(dataPointer.value<QObject *>());
        if (!element) {
            LOG_ASYNCH(LOG_LEVEL_WARNING,
                       QStringLiteral("Pointer cast to element type invalid, cannot open sequence editor, skipping here"));
            return;
        }
        auto *sequence = qobject_cast<database::persistent::objects::psoe_scenario *>(element);
        // A non-KNX scenario element has a single sequence, so the overview is skipped and its
        // steps are opened at once.
        if (sequence && element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_SCENARIO
            && !element->getFlag(database::persistent::objects::psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO)) {
            // A sequence element opens its own sequence; the scenario goes
            // with the application core's next opening of the editor.
            ScenaryStore *store = dbman->getScenary_store();
            const QString id = sequence->getScenario_id();
            // The core becomes the parent, and that marks the scenario as opened straight from an
            // element: the next opening recognises it by this parent and deletes it. If the store
            // does not know the id, the scenario starts with a null entry.
            auto *scenario = new Scenario(dbman, element, id, store ? store->getScenaryByKey(id) : nullptr, this);
            QQmlEngine::setObjectOwnership(scenario, QQmlEngine::CppOwnership);
            // Calls this method again with the new scenario as data, which leads to the second
            // half below.
            showScenarioEdtiorView(QVariant::fromValue<QObject *>(scenario), QStringLiteral("ActionList"));
            return;
        }
        QObject *page = viewObject(SlotScenarioOverview);
        if (!page)
            return;
        // deleteLater waits for the event loop, so the old list is still valid while the property
        // is switched to the new one.
        if (QObject *previous = page->property("scenarios").value<QObject *>())
            previous->deleteLater();
        auto *list = new ScenarioList(dbman, element, this);
        QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
        page->setProperty("scenarios", QVariant::fromValue<QObject *>(list));
        page->setProperty("element", QVariant::fromValue<QObject *>(element));
        callDocument(getAppFrame(), "showScenarioEditorView", {QVariant::fromValue(page)});
        return;
    }
    if (view != QLatin1String("ActionList") && view != QLatin1String("ActionListFromOverview"))
        return;
    // A pointer of another type becomes null here and the call ends before the page is changed.
    auto *scenario = qobject_cast<Scenario *>(dataPointer.value<QObject *>());
    QObject *page = viewObject(SlotScenarioActionList);
    if (!scenario || !page)
        return;
    // The old objects are read before the properties are overwritten and deleted after that, so
    // the page never refers to a deleted one.
    QObject *previousPicker = page->property("scenarioPickerList").value<QObject *>();
    QObject *previousSteps = page->property("steps").value<QObject *>();
    QObject *previousScenario = page->property("scenario").value<QObject *>();
    ScenarioActionsList *steps = scenario->getSteps();
    // True for a direct opening and false when the user came through the overview.
    page->setProperty("auto_close_logout", view == QLatin1String("ActionList"));
    page->setProperty("scenarioPickerList", QVariant::fromValue(createPickerList()));
    page->setProperty("scenario", QVariant::fromValue<QObject *>(scenario));
    page->setProperty("steps", QVariant::fromValue<QObject *>(steps));
    page->setProperty("element", QVariant::fromValue<QObject *>(scenario->getElement()));
    // The picker list is made anew for each opening, so the previous one can always go. Scenario
    // and step list are deleted just if they differ from the ones now shown, because the same
    // scenario may be opened twice in a row.
    if (previousPicker)
        previousPicker->deleteLater();
    // A scenario opened straight from its element belongs to this core;
    // the step list goes with it.
    if (previousScenario && previousScenario != scenario && previousScenario->parent() == this)
        previousScenario->deleteLater();
    else if (previousSteps && previousSteps != steps && !previousSteps->parent())
        previousSteps->deleteLater();
    callDocument(getAppFrame(), "showScenarioEditorView", {QVariant::fromValue(page)});
}

// Each call makes a new list. It is a child of the core, so it goes at the latest with the core,
// but normally showScenarioEdtiorView deletes it at the next opening.
QObject *AppCore::createPickerList()
{
    auto *list = new ItemPickerList(false, true, true, this);
    QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    return list;
}

// Maps an element type and the name of a subview to a view slot, or to -1 if the pair has none.
// Types with a single view ignore the name: a dimmer gives SlotDetailDimmer whatever subview is
// asked for.
int AppCore::detailViewSlot(int type, const QString &subview)
{
    const bool none = subview == QLatin1String("none");
    switch (type) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF: return SlotDetailOnOff;
    case ps_object_element_t::ELEMENT_TYPE_DIMMER: return SlotDetailDimmer;
    case ps_object_element_t::ELEMENT_TYPE_RGB: return SlotDetailRgb;
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN: return SlotDetailShutter;
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT: return SlotDetailShutterPercent;
    // The main view needs the name "none"; an unknown name gives -1 instead of falling back to the
    // main view. The thermostat logic further down shares the mode and season slots with this type
    // but has no fan selection.
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
        if (none)
            return SlotDetailThermostat;
        if (subview == QLatin1String("DetailFanModeSelection"))
            return SlotFanModeSelection;
        if (subview == QLatin1String("DetailModeSelection"))
            return SlotOpmSelection;
        if (subview == QLatin1String("DetailSumWinSelection"))
            return SlotSeasonSelection;
        return -1;
    case ps_object_element_t::ELEMENT_TYPE_MUSIC: return SlotDetailMusic;
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER: return SlotDetailCustomSlider;
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO: return SlotDetailScenario;
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE: return SlotDetailRaffstore;
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON: return SlotDetailCommandButton;
    // The one type whose main view answers to two names, "none" and "Detail".
    case ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION:
        if (none || subview == QLatin1String("Detail"))
            return SlotDetailPresenceSimulation;
        if (subview == QLatin1String("DetailSettings"))
            return SlotPsiSettings;
        if (subview == QLatin1String("DetailSettingsElements"))
            return SlotPsiPlayback;
        if (subview == QLatin1String("DetailSettingsData"))
            return SlotPsiData;
        if (subview == QLatin1String("DetailSettingsEdit"))
            return SlotPsiDataEdit;
        return -1;
    case ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC:
        if (none)
            return SlotDetailThermoLogic;
        if (subview == QLatin1String("DetailModeSelection"))
            return SlotOpmSelection;
        if (subview == QLatin1String("DetailSumWinSelection"))
            return SlotSeasonSelection;
        return -1;
    case ps_object_element_t::ELEMENT_TYPE_TUNABLEWHITE: return SlotDetailTunableWhite;
    case ps_object_element_t::ELEMENT_TYPE_3STATE: return SlotDetail3State;
    default:
        return -1;
    }
}

// Opens the detail view of an element and returns the view object, so that the caller can work
// with it. An invalid QVariant means that there is nothing to work with: no element, no matching
// view, or the schedule panorama, which is opened in its own way.
QVariant AppCore::showDetailView(QVariant elementPointer, QVariant originPointer, QString subview,
                                 QStringList parameters)
{
    auto *element = qobject_cast<ps_object_element_t *>(elementPointer.value<QObject *>());
    if (!element)
        return QVariant();
    const int type = element->getTypeIndex();
    if (type == ps_object_element_t::ELEMENT_TYPE_SCHEDULERS) {
        showSchedulerPanorama();
        return QVariant();
    }
    const int slot = detailViewSlot(type, subview);
    // The slot can be -1 here, so viewObject has to accept that value and return null for it.
    QObject *view = viewObject(slot);
    if (!view)
        return QVariant();
    QObject *origin = originPointer.value<QObject *>();
    // The three selection views are shared by several types and report back to the view that
    // opened them, so they need the origin.
    if (slot == SlotFanModeSelection || slot == SlotOpmSelection || slot == SlotSeasonSelection)
        view->setProperty("base_callback", QVariant::fromValue(origin));
    // Set before attachElement is invoked, so the view can already read the parameters while it
    // attaches.
    view->setProperty("parameters", parameters);
    QMetaObject::invokeMethod(view, "attachElement", Qt::AutoConnection,
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(element)));
    // Follows attachElement, so the white mode of the calling view wins over a value set while
    // attaching.
    if (slot == SlotDetailRgb && origin)
        view->setProperty("color_white_mode", origin->property("color_white_mode"));
    callDocument(getAppFrame(), "showDetailView", {QVariant::fromValue(view)});
    return QVariant::fromValue(view);
}

// Shows the schedules without a particular element. The view still expects an element property, so
// it gets an empty element as a substitute.
void AppCore::showSchedulerPanorama()
{
    QObject *view = viewObject(SlotSchedulePanorama);
    if (!view)
        return;
    // Created at the first opening and kept for later ones, which rely on the view still holding
    // it. It has no parent, hence the explicit C++ ownership.
    if (!panoramaElement) {
        panoramaElement = new ps_object_element_t();
        QQmlEngine::setObjectOwnership(panoramaElement, QQmlEngine::CppOwnership);
        view->setProperty("element", QVariant::fromValue<QObject *>(panoramaElement));
    }
    callDocument(getAppFrame(), "showTimeScheduleView", {QVariant::fromValue(view)});
}

// Opens the list of schedules for one element. Unlike the two detail methods it prepares no model,
// so the view has to get its data from the element.
void AppCore::showSchedulerOverview(ps_object_element_t *element)
{
    QObject *view = viewObject(SlotScheduleOverview);
    if (!view)
        return;
    view->setProperty("element", QVariant::fromValue<QObject *>(element));
    callDocument(getAppFrame(), "showTimeScheduleView", {QVariant::fromValue(view)});
}
