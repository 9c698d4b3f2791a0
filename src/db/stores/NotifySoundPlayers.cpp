/*
 * Keeps one QSoundEffect per sound file, addressed by its position in the list, and logs each mute
 * and play change under the word at the same position. Loop count, stop and mute act on all
 * players at once, while play and isPlaying take one index and tolerate a bad one. The exported
 * function at the end is how the loader of the module gets an instance.
 */
#include "NotifySoundPlayers.h"

#include "classlogs.h"

#include <QSoundEffect>
#include <QUrl>

// The interface header repeats the number so that it need not include Qt Multimedia; the build
// stops here if the two ever differ.
static_assert(NotifySounds::Infinite == QSoundEffect::Infinite, "the store's loop count for 'until stopped'");

NotifySoundPlayers::NotifySoundPlayers(const QStringList &files, const QStringList &words)
{
    for (int index = 0; index < files.size(); ++index) {
        auto *player = new QSoundEffect();
        player->setSource(QUrl::fromLocalFile(files.at(index)));
        player->setVolume(1.0);
        // value() gives an empty word when the list is shorter than the files, where at() would be
        // out of range.
        const QString word = words.value(index);
        // The player is also the context object, so the connection and its captured pointer end
        // with it.
        QObject::connect(player, &QSoundEffect::mutedChanged, player, [player, word] {
            LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO,
                       QStringLiteral("Player %1 in %2").arg(word, player->isMuted() ? QStringLiteral("MUTE")
                                                                                     : QStringLiteral("UNMUTE")));
        });
        QObject::connect(player, &QSoundEffect::playingChanged, player, [player, word] {
            LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO,
                       QStringLiteral("Player %1 %2").arg(word, player->isPlaying() ? QStringLiteral("in PLAY")
                                                                                    : QStringLiteral("in STOP")));
        });
        m_players.append(player);
    }
}

NotifySoundPlayers::~NotifySoundPlayers()
{
    for (QSoundEffect *player : qAsConst(m_players)) {
        player->stop();
        player->deleteLater();
    }
}

void NotifySoundPlayers::setLoopCount(int count)
{
    for (QSoundEffect *player : qAsConst(m_players))
        player->setLoopCount(count);
}

bool NotifySoundPlayers::isPlaying(int index) const
{
    return index >= 0 && index < m_players.size() && m_players.at(index)->isPlaying();
}

void NotifySoundPlayers::play(int index)
{
    if (index >= 0 && index < m_players.size())
        m_players.at(index)->play();
}

void NotifySoundPlayers::stop()
{
    for (QSoundEffect *player : qAsConst(m_players))
        player->stop();
}

void NotifySoundPlayers::setMuted(bool muted)
{
    for (QSoundEffect *player : qAsConst(m_players))
        player->setMuted(muted);
}

// C linkage keeps the symbol unmangled, because NotifySounds::create looks it up by this exact
// text. The caller owns the returned object.
extern "C" Q_DECL_EXPORT NotifySounds *trelmark_make_notify_sounds(const QStringList &files, const QStringList &words)
{
    return new NotifySoundPlayers(files, words);
}
