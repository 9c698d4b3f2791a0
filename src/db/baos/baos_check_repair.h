#pragma once

#include "persistent/objects/element_types.h"

#include <QSet>
#include <QString>

// The BAOS check and repair run over the panel database: every datapoint
// (item) carries driver information, no BAOS object index is used twice,
// every element function has a datapoint of its own, every datapoint is
// named after the element function that owns it ("<room>.<element> -
// <function>"), and no datapoint is left that nothing refers to. Findings
// are logged line by line; repairs go to the panel one datapoint or
// element at a time through the stores' requests, and each is waited for
// (bounded). GUI thread only, never while NetMan's mutex is held; a run
// started while one is under way is refused.

// The whole run: items, elements, then names and orphans over copies of
// the tables, whose corrections are sent datapoint by datapoint.
void process_check_repair();
void process_items();
void process_elements();
// The names and orphans passes over a working map of the items: a
// corrected datapoint becomes a new copy in `items` (the caller releases
// the entries whose record changed), an orphan leaves it; true when it
// changed. Neither changes a record it was given.
bool process_item_names(database::persistent::objects::ps_items_map &items,
                        const database::persistent::objects::ps_elements_map &elements);
bool process_item_orphans(database::persistent::objects::ps_items_map &items,
                          const database::persistent::objects::ps_elements_map &elements);

// The item keys anything but an element function names: status-bar
// functions, the driver clock, the presence simulation, the smart button,
// thermostats, scenario steps, scheduler actions, rules and notifications.
QSet<QString> baos_referenced_item_keys();
// Whether a run is under way.
bool baos_check_repair_running();
