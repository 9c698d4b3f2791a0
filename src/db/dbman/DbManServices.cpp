/*
 * Offers small helpers around the database manager: localized labels, colour and flag conversions,
 * string hashes, guarded deletion and lookups of the items behind an element's functions. Most are
 * thin and keep no state; colours are passed on to psoe_rgb and flag bits to Device. The item
 * helpers go from a function number to its key, from there to an item key and then to a copy of
 * the item. loadBaosRunoptions picks the elements that qualify and leaves the work to
 * loadBaosItemType, which stores the item's type in the element's run options.
 */
#include "DbMan.h"

#include "DbManInternal.h"
#include "Device.h"
#include "ElementFunctionTable.h"
#include "EtsImportRule.h"
#include "Info.h"
#include "persistent/objects/elements/psoe_rgb.h"
#include "persistent/objects/ps_object_item_t.h"
#include "ItemModel.h"

#include <QCryptographicHash>
#include <memory>

using namespace dbman;

// Deletion is deferred: deleteLater lets the event loop destroy the object, so code still running
// with the pointer can finish. Null is ignored.
void DbMan::deletePointer(QObject *ptr)
{
    if (!ptr)
        return;
    // Built anew on each call, because the members can be replaced while the program runs. Null
    // members do no harm, as ptr is not null here. A new member is refused only once it is added
    // to this list.
    const QList<QObject *> held = {this, cloud_store, general, rt_astro, database_versions, favorites,
                                   user_pref, device_store, version_store, ets_info};
    if (held.contains(ptr)) {
        logWarning(QStringLiteral("Refused to delete an object the database manager holds"));
        return;
    }
    ptr->deleteLater();
}

// Without a favorites object no key counts as a favorite.
bool DbMan::isFavorite(QString key) const
{
    return favorites && favorites->getElement_list().contains(key);
}

// Carries over into the next day where needed: 23:59:30 plus 45 seconds is 00:00:15 on the
// following date. Negative seconds go back in time.
QDateTime DbMan::dateTimeAddSeconds(int seconds, QDateTime iso_datetime) const
{
    return iso_datetime.addSecs(seconds);
}

QString DbMan::getLocalizedEtsImportRuleType(int type) const
{
    if (type == EtsImportRule::RULE_TYPE_AUTOLINK_FEEDBACK)
        return tr("Link status feedback",
                  "Preferences::Configuration::Datapoints::EtsImport::Rules::Rule::Label - Localized ets import rule type 'Link status feedback'");
    return tr("Unknown",
              "Preferences::Configuration::Datapoints::EtsImport::Rules::Rule::Label - Localized ets import rule type 'unknown'");
}

QString DbMan::getLocalizedSystemPrefix() const
{
    // Upper case is applied after the translation, so it works on the word of the current
    // language.
    return tr("System", "Preferences::Label - Localized system name for BAOS mode (datapoint prefix)").toUpper();
}

// Days count from 1 for Monday to 7 for Sunday, as in QDate::dayOfWeek; any other number, 0
// included, gives an empty string.
QString DbMan::getLocalizedWeekday(int day) const
{
    // Each name is a literal inside its own tr call because Qt's translation tools collect texts
    // from the source; names taken from a variable would not be found.
    switch (day) {
    case 1:
        return tr("Monday", "Visualization::Label - Localized weekday 'Monday'");
    case 2:
        return tr("Tuesday", "Visualization::Label - Localized weekday 'Tuesday'");
    case 3:
        return tr("Wednesday", "Visualization::Label - Localized weekday 'Wednesday'");
    case 4:
        return tr("Thursday", "Visualization::Label - Localized weekday 'Thursday'");
    case 5:
        return tr("Friday", "Visualization::Label - Localized weekday 'Friday'");
    case 6:
        return tr("Saturday", "Visualization::Label - Localized weekday 'Saturday'");
    case 7:
        return tr("Sunday", "Visualization::Label - Localized weekday 'Sunday'");
    default:
        return QString();
    }
}

QString DbMan::rgb_convertTodbformat(QString rgb) const
{
    return database::persistent::objects::psoe_rgb::rgb_stringTodbformat(rgb, 16);
}

QString DbMan::rgb_convertFromdbformat_to_HexString(QString rgb) const
{
    return database::persistent::objects::psoe_rgb::rgb_stringFromdbformat(rgb, 16);
}

QStringList DbMan::rgb_convertFromdbformat_to_DecList(QString rgb) const
{
    return database::persistent::objects::psoe_rgb::rgb_listFromdbformat(rgb, 10);
}

QString DbMan::rgbw_convertTodbformat(QString rgbw) const
{
    return database::persistent::objects::psoe_rgb::rgbw_stringTodbformat(rgbw, 16);
}

QStringList DbMan::rgbw_convertFromdbformat_to_DecList(QString rgbw) const
{
    return database::persistent::objects::psoe_rgb::rgbw_listFromdbformat(rgbw, 10);
}

// The field comes in by value, so nothing is changed in place: the caller has to store the
// returned number.
int DbMan::setFlag(int field, int flag, bool value)
{
    return Device::setFlagBits(field, flag, value);
}

bool DbMan::getFlag(int field, int flag)
{
    return Device::hasFlagBits(field, flag);
}

QString DbMan::createStringHash(QString data)
{
    // The 20 digest bytes are treated as a C string below. A digest starting 41 00 gives the text
    // "A" and so "QQ==". Bytes that are not valid UTF-8 become replacement characters of three
    // bytes each, so the length of the result varies. Values to be compared must all be made this
    // way.
    const QByteArray digest = QCryptographicHash::hash(data.toUtf8(), QCryptographicHash::Sha1);
    // Read as UTF-8 up to the first zero byte, as the panel does.
    const QString text = QString::fromUtf8(digest.constData());
    return QString::fromLatin1(text.toUtf8().toBase64());
}

bool DbMan::matchesStringHash(const QString &data, const QString &hash)
{
    if (hash.isEmpty())
        return false;
    const QString computed = createStringHash(data);
    // A digest that begins with a zero byte gives an empty text; such a result matches nothing.
    return !computed.isEmpty() && computed == hash;
}

// Gives the caller a copy of the item assigned to the function, or null after a warning if no item
// is assigned, the item is not found or a store is missing. The copy comes from getCopyByKey,
// whose result loadBaosItemType deletes after use, so the receiver here has to free it too.
database::persistent::objects::ps_object_item_t *
DbMan::getItemCopyByElementFunction(database::persistent::objects::ps_object_element_t *element, int functionKeyEnum)
{
    const QString functionKey = ElementFunctionTable::key(functionKeyEnum);
    const QString itemKey = element_store ? element_store->getFunctionItemId(element, functionKey) : QString();
    if (itemKey.isEmpty()) {
        logWarning(QStringLiteral("No item assigned to function ") + functionKey
                   + QStringLiteral(" , skipping for runoption creation"));
        return nullptr;
    }
    database::persistent::objects::ps_object_item_t *copy =
        item_store ? item_store->getModel()->getCopyByKey(itemKey) : nullptr;
    if (!copy)
        logWarning(QStringLiteral("Item \"%1\" assigned to function %2 not found, skipping for runoption creation")
                       .arg(itemKey, functionKey));
    return copy;
}

void DbMan::loadBaosItemType(QObject *ptr, int functionKeyEnum)
{
    auto *element = qobject_cast<database::persistent::objects::ps_object_element_t *>(ptr);
    if (!element) {
        logCritical(QStringLiteral("Cast element pointer to element generic class failed, aborting updating baos item type"));
        return;
    }
    const int type = element->getTypeIndex();
    // Only the custom value function of a custom slider or command button carries these options;
    // other combinations are left alone without a log entry.
    if ((type != database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER
         && type != database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON)
        || functionKeyEnum != ElementStore::ELEMENT_FUNCTION_CUSTOMVALUE)
        return;
    const QString functionKey = ElementFunctionTable::key(functionKeyEnum);
    // Read from the element's own function map rather than through element_store, so this also
    // works while no store is set.
    const QString itemKey = element->getFunction_map().value(functionKey).toString();
    if (itemKey.isEmpty()) {
        logWarning(QStringLiteral("No item assigned to function ") + functionKey
                   + QStringLiteral(" aborting updating baos item type"));
        return;
    }
    // The copy is needed only to read two values and is freed on return.
    std::unique_ptr<database::persistent::objects::ps_object_item_t> item(
        item_store ? item_store->getModel()->getCopyByKey(itemKey) : nullptr);
    if (!item) {
        logWarning(QStringLiteral("Item assigned to function ") + functionKey
                   + QStringLiteral(" not found, aborting updating baos item type"));
        return;
    }
    // Options already present are kept: the two entries are added to a local map, which then
    // replaces the whole property. For a function key "x" the new keys are "x_item_type" and
    // "x_item_typeformat".
    QVariantMap options = element->getRunoptions();
    options.insert(functionKey + QStringLiteral("_item_type"), item->getType());
    options.insert(functionKey + QStringLiteral("_item_typeformat"), item->getTypeFormat());
    element->setProperty("runoptions", options);
}

// Does nothing outside BAOS mode. A null pointer or an object of another class is passed over
// quietly here, whereas loadBaosItemType logs it as critical, so the cast is tested before calling
// it.
void DbMan::loadBaosRunoptions(QObject *ptr)
{
    if (!Info::getAppKnxBaosMode())
        return;
    auto *element = qobject_cast<database::persistent::objects::ps_object_element_t *>(ptr);
    if (!element)
        return;
    const int type = element->getTypeIndex();
    if (type == database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER
        || type == database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON)
        loadBaosItemType(ptr, ElementStore::ELEMENT_FUNCTION_CUSTOMVALUE);
}
