/*
 * Turns the MQTT settings tree into JSON and back. JSON text comes in through readFromFile() or
 * readFromString(), deserialize() builds a tree from the object and makes it current, and
 * serialize() writes the current tree out again. Failures are not thrown to the caller: the
 * readers and serialize() answer with an empty object, and deserialize() leaves the current tree
 * in place. The destructor settles who frees which tree.
 */
#include "brokersettings.h"

#include "JsonSerializer.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMessageLogger>
#include <QMetaType>
#include <QThread>

namespace comunication::config {

namespace {

// A fixed text, so that the output does not give away the length of the hidden value.
const QString Mask = QStringLiteral("********");

// Registers the pointer types under their full names, the same spelling the Q_PROPERTY
// declarations use, so that they can be found by name.
void registerTypes()
{
    static const bool once = [] {
        qRegisterMetaType<config_mqtt *>("comunication::config::config_mqtt*");
        qRegisterMetaType<config_global *>("comunication::config::config_global*");
        qRegisterMetaType<config_connect *>("comunication::config::config_connect*");
        qRegisterMetaType<config_security *>("comunication::config::config_security*");
        return true;
    }();
    Q_UNUSED(once)
}

// Whether deferred deletions posted to the thread would never run: the
// thread is gone or finished, has no event dispatcher, or is the calling
// thread with no event loop running.
bool loopEnded(QThread *thread)
{
    if (!thread || thread->isFinished() || !thread->eventDispatcher())
        return true;
    return thread == QThread::currentThread() && thread->loopLevel() == 0;
}

// The text goes in as an argument of "%s", so a percent sign in a setting is not read as a format.
void logInfo(QString const &text)
{
    QMessageLogger().info("%s", text.toUtf8().constData());
}

} // namespace

// The default tree is a child of this object and goes with it; the serializer has no parent and is
// deleted in the destructor.
brokersettings::brokersettings()
    : QObject(nullptr)
{
    logInfo(QStringLiteral("Init mosquitto configuration ..."));
    registerTypes();
    m_mqtt = new config_mqtt(this);
    m_serializer = new jsonserializer::JsonSerializer(nullptr);
}

brokersettings::~brokersettings()
{
    delete m_serializer.data();
    // A tree already deleted elsewhere reads as null and is skipped. The current tree is left for
    // the step below.
    for (const QPointer<config_mqtt> &tree : qAsConst(m_made)) {
        if (tree && tree != m_mqtt)
            delete tree.data();
    }
    // A child of this object is deleted by QObject itself. Any other current tree is released
    // here, including one passed to setMqtt(), which thereby changes owner.
    if (m_mqtt && m_mqtt->parent() != this) {
        // Deferred, so that a tree handed out lasts until control returns to
        // the event loop; where no loop will run that again (the tree's
        // thread has ended, or its loop is not running) it goes at once.
        if (loopEnded(m_mqtt->thread()))
            delete m_mqtt.data();
        else
            m_mqtt->deleteLater();
    }
}

void brokersettings::setMqtt(QPointer<config_mqtt> const &mqtt)
{
    m_mqtt = mqtt ? mqtt.data() : nullptr;
}

QJsonObject brokersettings::serialize()
{
    QJsonObject result;
    if (!m_serializer || !m_mqtt) {
        qErrnoWarning("Error to serialize");
        return result;
    }
    QString error;
    const QJsonValue value = m_serializer->serialize(QVariant::fromValue(m_mqtt.data()), &error);
    if (!error.isEmpty() || !value.isObject()) {
        qErrnoWarning("Error to serialize");
        return result;
    }
    return value.toObject();
}

void brokersettings::deserialize(QJsonObject const &settings)
{
    if (!m_serializer) {
        qErrnoWarning("Error to deserialize: %s", "no serializer");
        return;
    }
    // A part given as null keeps its defaults; any other non-object is refused.
    QJsonObject input = settings;
    // A null part is removed from the copy, so the serializer never meets the key: {"connect":
    // null} leaves keepalive at 10.
    for (const char *key : {"connect", "global", "security"}) {
        const QString name = QLatin1String(key);
        const auto it = input.constFind(name);
        if (it == input.constEnd())
            continue;
        if (it->isNull()) {
            // This invalidates the iterator, which is not used again; the next key is looked up
            // afresh.
            input.remove(name);
        } else if (!it->isObject()) {
            qErrnoWarning("Error to deserialize: %s",
                          QStringLiteral("%1: expected an object").arg(name).toUtf8().constData());
            return;
        }
    }
    QString error;
    const QVariant made =
        m_serializer->deserialize(input, qMetaTypeId<config_mqtt *>(), nullptr, &error);
    config_mqtt *tree = made.value<config_mqtt *>();
    // An error may come with a tree already built, which nobody else holds; deleting a null
    // pointer does nothing.
    if (!error.isEmpty() || !tree) {
        qErrnoWarning("Error to deserialize: %s", error.toUtf8().constData());
        delete tree;
        return;
    }
    // The list grows with each successful call, because displaced trees are released only by the
    // destructor.
    m_made.append(tree);
    m_mqtt = tree;
}

// A missing, unreadable or malformed file and a top-level array all give an empty object, so a
// caller cannot tell them from a file holding {}.
QJsonObject brokersettings::readFromFile(QString const &path)
{
    try {
        if (!QFileInfo::exists(path))
            return QJsonObject();
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        // Only the text before the first NUL byte counts; the parser would reject anything after
        // the closing brace.
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        QJsonParseError parseError{};
        // Decoding and encoding again replaces invalid UTF-8 sequences with the replacement
        // character, so a stray byte inside a string does not fail the parse.
        const QJsonDocument document =
            QJsonDocument::fromJson(QString::fromUtf8(bytes).toUtf8(), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            QMessageLogger().warning("Error parsing file");
            file.close();
            return QJsonObject();
        }
        return document.object();
    } catch (...) {
        return QJsonObject();
    }
}

// Same results as reading a file, but a parse error is not logged.
QJsonObject brokersettings::readFromString(QString const &text)
{
    try {
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
        if (parseError.error != QJsonParseError::NoError)
            return QJsonObject();
        return document.object();
    } catch (...) {
        return QJsonObject();
    }
}

void brokersettings::print()
{
    print(serialize());
}

void brokersettings::print(QJsonObject const &settings)
{
    logInfo(QString::fromUtf8(QJsonDocument(masked(settings)).toJson(QJsonDocument::Indented)));
}

QJsonObject brokersettings::masked(QJsonObject const &settings)
{
    QJsonObject out = settings;
    const auto it = out.constFind(QLatin1String("connect"));
    if (it == out.constEnd() || !it->isObject())
        return out;
    QJsonObject connect = it->toObject();
    for (const char *key : {"password", "username"}) {
        const QString name = QLatin1String(key);
        const auto value = connect.constFind(name);
        if (value == connect.constEnd())
            continue;
        // Values that are not strings, such as a number or null, are masked as well: username ""
        // stays, password 123 becomes the mask.
        if (!value->isString() || !value->toString().isEmpty())
            connect.insert(name, Mask);
    }
    // toObject() gave a copy, so the changed part has to be put back.
    out.insert(QLatin1String("connect"), connect);
    return out;
}

} // namespace comunication::config
