/*
 * Turns an XML file into a JSON tree in one pass of a stream reader. An accepted element opens a
 * frame on a stack; its end tag folds that frame into the one below as null, a string or an
 * object, and the bottom frame becomes the result. Refused elements are read past with their whole
 * subtree, and attributes are not read. The outcome code sits in the tree's own "error" member, to
 * be checked before walking the tree with getValueByPath and toArray.
 */
#include "ConvUtility.h"

#include "ChosenFile.h"
#include "classlogs.h"

#include <QFile>
#include <QVector>
#include <QXmlStreamReader>
#include <QtDebug>

namespace {

// One member of an object being built. Repeated object elements collect in
// `array`, which is appended to in place (a QJsonArray stored in a
// QJsonObject would be copied on every append).
struct Member
{
    QJsonValue value;
    QJsonArray array;
    // Tells which of the two counts: once true, the objects are in array and value is ignored.
    bool isArray = false;
};

// An open accepted element; the bottom frame stands for the result object.
struct Frame
{
    QString name;
    QMap<QString, Member> members;

    QJsonObject toObject() const
    {
        QJsonObject object;
        for (auto it = members.cbegin(); it != members.cend(); ++it)
            object.insert(it.key(), it->isArray ? QJsonValue(it->array) : it->value);
        return object;
    }

    void setValue(const QString &key, const QJsonValue &value)
    {
        // The last one wins: a repeated text or empty element replaces whatever the name held, a
        // collected array included.
        Member &member = members[key];
        member.value = value;
        member.array = QJsonArray();
        member.isArray = false;
    }

    void addObject(const QString &key, const QJsonObject &object)
    {
        auto it = members.find(key);
        if (it == members.end()) {
            members.insert(key, Member{object, QJsonArray(), false});
        } else if (it->isArray) {
            it->array.append(object);
        } else {
            // The second object of a name turns the member into an array, so the first must be
            // read before value is cleared. If the first was text or null, toObject() puts an
            // empty object in its place.
            it->array = QJsonArray{it->value.toObject(), object};
            it->value = QJsonValue();
            it->isArray = true;
        }
    }
};

enum class Step { None, Opened, Text, Closed, Skipped };

// An empty filter accepts everything, and a name that is a key of the filter is accepted anywhere.
// The child lists count only with two or more elements open, so the root and its direct children
// must be keys themselves or they are skipped with all they contain.
bool accepts(const ConvUtility::XmlFilter &filter, const QStringList &openNames,
             const QString &name)
{
    if (filter.isEmpty() || filter.contains(name))
        return true;
    if (openNames.size() < 2)
        return false;
    const auto it = filter.constFind(openNames.last());
    return it != filter.constEnd() && it->contains(name);
}

// Skips the element just started with everything inside it; false when the
// reader failed on the way.
bool skipElement(QXmlStreamReader &reader, int depth)
{
    // Counts the open elements inside the skipped one. Skipping a in <a><b/></a>, b raises it to 1
    // and its end tag lowers it to 0, so the next end tag is a's own and ends the skip.
    int inner = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth + ++inner > ConvUtility::MaxDepth)
                reader.raiseError(QStringLiteral("Elements nested deeper than %1")
                                      .arg(ConvUtility::MaxDepth));
            break;
        case QXmlStreamReader::EndElement:
            if (inner-- == 0)
                return true;
            break;
        default:
            break;
        }
        if (reader.hasError())
            return false;
    }
    return !reader.hasError();
}

} // namespace

ConvUtility::ConvUtility() = default;

QJsonObject ConvUtility::readXmlFile(const QString &path, const XmlFilter &filter)
{
    QFile file;
    utility::files::FileFailure failure;
    if (!utility::files::ChosenFile::openToRead(&file, path, QIODevice::Text, &failure)) {
        LOG_ASYNCH(utility::logs::LOG_LEVEL_ERROR, QStringLiteral("Cannot open %1: %2").arg(path, failure.text()));
        return QJsonObject{{QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), ReadErrorOpen}}}};
    }

    QXmlStreamReader reader(&file);
    QVector<Frame> stack(1);
    QStringList openNames;
    QString text;
    bool hasText = false;
    Step last = Step::None;
    int code = ReadErrorNone;

    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            text.clear();
            const QString name = reader.name().toString();
            if (openNames.size() >= MaxDepth) {
                reader.raiseError(QStringLiteral("Elements nested deeper than %1").arg(MaxDepth));
            } else if (accepts(filter, openNames, name)) {
                openNames.append(name);
                stack.append(Frame{name, {}});
                last = Step::Opened;
            } else {
                // The result can be ignored: a failure stays set in the reader and is caught by
                // the hasError() check below.
                skipElement(reader, openNames.size() + 1);
                last = Step::Skipped;
            }
        } else if (token == QXmlStreamReader::Characters && !reader.isWhitespace()) {
            // The reader splits one text around CDATA sections and comments;
            // pieces in a row are one text.
            if (last == Step::Text)
                text += reader.text();
            else
                text = reader.text().toString();
            hasText = true;
            last = Step::Text;
        } else if (token == QXmlStreamReader::EndElement && stack.size() > 1) {
            const Frame closed = stack.takeLast();
            Frame &parent = stack.last();
            // Nothing but whitespace or comments came since the start tag, so <a></a> becomes
            // null. An element whose children were all skipped has last at Skipped instead and
            // becomes an empty object.
            if (last == Step::Opened) {
                parent.setValue(closed.name, QJsonValue::Null);
            } else if (hasText) {
                parent.setValue(closed.name, text);
                hasText = false;
            } else {
                parent.addObject(closed.name, closed.toObject());
            }
            openNames.removeLast();
            last = Step::Closed;
        }

        if (reader.hasError()) {
            qCritical().noquote() << QStringLiteral("Encountered xml reader error %1 while procesing token: %2")
                                         .arg(int(reader.error()))
                                         .arg(openNames.join(QStringLiteral(", ")));
            LOG_ASYNCH(utility::logs::LOG_LEVEL_ERROR,
                       QStringLiteral("%1, line %2 column %3: %4")
                           .arg(path)
                           .arg(reader.lineNumber())
                           .arg(reader.columnNumber())
                           .arg(reader.errorString()));
            code = ReadErrorXml;
            break;
        }
        if (token == QXmlStreamReader::EndDocument || token == QXmlStreamReader::NoToken)
            break;
    }

    QJsonObject result;
    // After an XML error the partial tree is dropped and the result holds only "error". On success
    // the member is added too, with code 0, replacing a root element of that name.
    if (code == ReadErrorNone)
        result = stack.first().toObject();
    result.insert(QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), code}});
    return result;
}

QJsonValue ConvUtility::getValueByPath(const QStringList &path, const QJsonObject &object)
{
    QJsonObject current = object;
    for (int i = 0; i < path.size(); ++i) {
        const QJsonValue value = current.value(path.at(i));
        if (i == path.size() - 1)
            return value;
        // An array ends the walk as well, so a path cannot lead through an element that occurred
        // more than once as an object.
        if (!value.isObject())
            return QJsonValue(QJsonValue::Undefined);
        current = value.toObject();
    }
    return QJsonValue(QJsonValue::Undefined);
}

// Evens out the tree's two shapes: an element found once is a plain object, found twice an array,
// and callers can loop over both. A missing value gives [null], not an empty array.
QJsonArray ConvUtility::toArray(const QJsonValue &value)
{
    if (value.isArray())
        return value.toArray();
    // An undefined value is stored as null.
    return QJsonArray{value.isUndefined() ? QJsonValue(QJsonValue::Null) : value};
}
