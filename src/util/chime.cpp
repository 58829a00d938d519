#include "util/chime.h"

QUrl MediaChime::defaultSource() {
    return QUrl(QStringLiteral("qrc:/sounds/cabin_chime.mp3"));
}

MediaChime::MediaChime(const QUrl &source, QObject *parent) : QObject(parent), m_source(source) {
    m_player.setAudioOutput(&m_output);
}

void MediaChime::play() {
    m_player.stop();
    // Loaded on first use: most runs never end a session, and a bad file reports its error
    // to whoever listens by then.
    if (m_player.source().isEmpty()) m_player.setSource(m_source);
    m_player.play();
}
