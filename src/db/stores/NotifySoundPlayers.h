#ifndef NOTIFYSOUNDPLAYERS_H
#define NOTIFYSOUNDPLAYERS_H

#include "NotifySounds.h"

// The players on QSoundEffect, in the sound module. The players have no
// QObject parent; they are handed to deleteLater() with this object.
class NotifySoundPlayers : public NotifySounds
{
public:
    NotifySoundPlayers(const QStringList &files, const QStringList &words);
    ~NotifySoundPlayers() override;

    QList<QSoundEffect *> players() const override { return m_players; }
    void setLoopCount(int count) override;
    bool isPlaying(int index) const override;
    void play(int index) override;
    void stop() override;
    void setMuted(bool muted) override;

private:
    QList<QSoundEffect *> m_players;
};

#endif // NOTIFYSOUNDPLAYERS_H
