#ifndef NOTIFYSOUNDS_H
#define NOTIFYSOUNDS_H

#include <QList>
#include <QString>
#include <QStringList>

class QSoundEffect;

// The notification sound players, one per verbosity (0 info, 1 warning,
// 2 alarm). They live in a module of their own that create() loads: Qt
// Multimedia and the sound libraries it brings load only where sounds are
// played, not with every start of the program.
class NotifySounds
{
public:
    // The loop count of a sound that repeats until it is stopped
    // (QSoundEffect::Infinite).
    static constexpr int Infinite = -2;

    virtual ~NotifySounds() = default;

    virtual QList<QSoundEffect *> players() const = 0;
    virtual void setLoopCount(int count) = 0;
    virtual bool isPlaying(int index) const = 0;
    virtual void play(int index) = 0;
    virtual void stop() = 0;
    virtual void setMuted(bool muted) = 0;

    // The players of `files`, each logging its changes under its word of
    // `words`; nullptr, with `error` set, when the module cannot be loaded.
    static NotifySounds *create(const QStringList &files, const QStringList &words, QString *error);
};

#endif // NOTIFYSOUNDS_H
