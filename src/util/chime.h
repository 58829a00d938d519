#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

// The sound made when a session's time is up.
class Chime {
public:
    virtual ~Chime() = default;
    virtual void play() = 0;
};

// Plays a sound file through QtMultimedia with one player reused for every play. Without a
// sound device the player still runs to the end of the file (or reports an error); errors
// are ignored.
class MediaChime : public QObject, public Chime {
    Q_OBJECT
public:
    // The chime shipped in the application's resources.
    static QUrl defaultSource();

    explicit MediaChime(const QUrl &source = defaultSource(), QObject *parent = nullptr);

    // Stops a chime still sounding and plays it again from the start.
    void play() override;

    const QMediaPlayer &player() const { return m_player; }

private:
    QUrl m_source;
    // Declared before the player, so it outlives it.
    QAudioOutput m_output;
    QMediaPlayer m_player;
};
